#pragma once
// A blocker cleared by one hit, which the board spreads onto a neighbour each turn.
#include "Scripts/Game/Grid/Blocks/Block.h"
#include "Scripts/Utilities/SpineController.h"
#include "engine/core/GameObject.h"

namespace MF {

class Slime : public Block {
 public:
  // The slime's kinds.
  using Type = Kinds::Slime;

  Type _type = Type::Slime;
  // The piece itself, drawn and animated by its skeleton.
  Engine::Ref<SpineController> _spineController;

  Type SlimeType() const { return _type; }

  // Oozes in, then wobbles while it waits.
  void Initialize() override;
  void Accept(BlockVisitor& visitor) override;
  void Pop() override;
  void PopAndReplace(const Factory::BlockMakeParams& replaceBlock) override;
  void Replace(const Factory::BlockMakeParams& replaceBlock, bool playAnim, bool increaseScore) override;
  // The cell takes the hit first (walls and ice under the piece), then the piece.
  void NeighbourPopped(const PopDirection& popDirection) override;
  void NeighbourPopped() override;

 private:
  // The hit a neighbour's pop gives.
  void NeighbourHit();
};

}  // namespace MF
