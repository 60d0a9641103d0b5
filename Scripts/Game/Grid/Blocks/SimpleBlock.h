#pragma once
// The coloured basic piece that fills most of the board and that chains are drawn through, and
// the rule that picks the colour of every piece entering the board from above in a refill.
#include <memory>
#include <vector>

#include "Scripts/Game/Grid/Blocks/Block.h"
#include "engine/render/Animator.h"

namespace MF::Level {
class LevelData;
}

namespace MF {

class SimpleBlock : public Block {
 public:
  // The five colours; the order indexes templates, sprites, chain lines and sounds.
  using Type = Kinds::Simple;

  // What the refill colour rule reads, gathered so that the rule itself is a plain function.
  struct RefillInputs {
    // The level-test switch.
    bool hexlingsLevelTest = false;
    // The saved level to play (read with the switch on).
    int gameLevelId = 0;
    // The id of the level being played (read with the switch off).
    int levelId = 0;
    // The colour of the level's colour goal (its second goal), None when it has none.
    Type goalColour = Type::None;
    // Saved losses per level, index = level id.
    std::vector<int> losses;
  };

  // The colour; set by the template.
  Type _type = Type::None;
  // The pop effect, one state per colour.
  Engine::Ref<Engine::Animator> _popAnim;
  // The highlight glow, hidden while the piece is not highlighted.
  Engine::Ref<Engine::SpriteRenderer> _glowSprite;

  Type SimpleBlockType() const { return _type; }

  // A colour uniform over Red to Purple.
  static Type GetRandomType();
  // The colour of a new refill piece, drawn from RefillColours of the game's current state.
  static Type GetSimpleBlock();
  // The weighted list a refill colour is drawn from; randomColour is used only where the rule
  // needs a colour the level does not give.
  static std::vector<Type> RefillColours(const RefillInputs& inputs, Type randomColour);
  // The inputs of the current game (no level, goal or save game reads as none).
  static RefillInputs CurrentRefillInputs();

  void Accept(BlockVisitor& visitor) override;
  void Pop() override;
  void PopAndReplace(const Factory::BlockMakeParams& replaceBlock) override;
  void MagnetPop() override;
  void Replace(const Factory::BlockMakeParams& replaceBlock, bool playAnim, bool increaseScore) override;
  void PopWithNoEffect(bool destroyBlock) override;
  void Highlight() override;
  void Dehighlight() override;
  void Select() override;
  void Deselect() override;
  void ChangeLayer(const std::string& layerName, const std::string& sortLayerName) override;
};

}  // namespace MF
