#pragma once
// What the pieces that never join a chain and are cleared by hits share: none is ever swapped for
// another piece, a pop with a replacement is a plain pop, and a neighbour's pop hits the cell
// first (walls and ice under the piece) and then the piece.
#include "Scripts/Game/Grid/Blocks/Block.h"
#include "Scripts/Utilities/SpineController.h"
#include "engine/core/GameObject.h"

namespace MF {

class BlockerBlock : public Block {
 public:
  // The break animation (stone, white rock, hidden until the break) or the piece's own skeleton
  // (slime, teddy bear); none for a brick.
  Engine::Ref<SpineController> _spineController;

  // A plain pop: the replacement is ignored.
  void PopAndReplace(const Factory::BlockMakeParams& replaceBlock) override;
  // Does nothing: a blocker keeps its place until it breaks.
  void Replace(const Factory::BlockMakeParams& replaceBlock, bool playAnim, bool increaseScore) override;
  // The cell takes the hit first (walls and ice under the piece), then the piece (NeighbourHit).
  void NeighbourPopped(const PopDirection& popDirection) override;
  void NeighbourPopped() override;

 protected:
  // The piece's part of a neighbour hit, after its cell has taken it: a full hit by default (a
  // brick's pop does nothing).
  virtual void NeighbourHit() { Pop(); }
};

}  // namespace MF
