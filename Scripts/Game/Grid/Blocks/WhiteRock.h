#pragma once
// A blocker that takes two hits (full, damaged) and then breaks.
#include "Scripts/Game/Grid/Blocks/Block.h"
#include "Scripts/Utilities/SpineController.h"
#include "engine/core/GameObject.h"

namespace MF {

class WhiteRock : public Block {
 public:
  // The rock's stages.
  using Type = Kinds::WhiteRock;

  // The stage the template starts in (goals read it), and the current one.
  Type _initialRockType = Type::Full;
  Type _type = Type::Full;
  // The break animation, hidden until the break.
  Engine::Ref<SpineController> _spineController;

  Type InitialRockType() const { return _initialRockType; }
  Type RockType() const { return _type; }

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
