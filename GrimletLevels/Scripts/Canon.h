#pragma once
// A fixed piece of the test boards, loaded by neighbour hits; loaded, it pops its whole line
// with a chain next to it. It never leaves the board.
#include <array>
#include <cstdint>

#include "Scripts/Game/Grid/Blocks/Block.h"
#include "engine/core/GameObject.h"

namespace MF {

class Canon : public Block {
 public:
  // The canon's axes.
  using Type = Kinds::Canon;

  Type _type = Type::None;
  Engine::Ref<Engine::GameObject> _effectObject1, _effectObject2;
  // The load markers.
  std::array<Engine::Ref<Engine::GameObject>, 3> _canonBalls;

  Type CanonType() const { return _type; }

  void Accept(BlockVisitor& visitor) override;
  // A new canon is not loaded.
  void Initialize() override;
  // A canon ignores pops and replacements.
  void Pop() override {}
  void PopAndReplace(const Factory::BlockMakeParams& replaceBlock) override { (void)replaceBlock; }
  void Replace(const Factory::BlockMakeParams& replaceBlock, bool playAnim, bool increaseScore) override {
    (void)replaceBlock;
    (void)playAnim;
    (void)increaseScore;
  }
  // The cell takes the hit first, then the canon loads or fires.
  void NeighbourPopped(const PopDirection& popDirection) override;
  void NeighbourPopped() override;
  // Loaded: every other unmarked piece of its line, loading any canon among them; else nothing.
  std::optional<BlockList> AdditionalBlocksToPop() override;
  // Hits since the last firing.
  int PopCount() const { return _popCount; }
  // A disabled canon's firing effect stops where it is.
  void OnDisable() override;

 protected:
  // One hit: the first two show a load marker (the second loads it), the third fires.
  void PopNeighbour();
  // The firing: unloads, hides the markers and plays the effect along its line.
  void CanonPop();

  int16_t _popCount = 0;
  // The firing effect's tweens (the halves' flights use the first two).
  Engine::TweenHandle _effectTween1, _effectTween2, _effectTween3, _effectTween4;
};

}  // namespace MF
