/*
 * Judges one chain step in two halves: Direction turns a pair of cells into neighbour flags, and
 * Check puts those flags to the cell being left and then, through a visitor, to the piece being
 * entered.
 */
#include "Scripts/Game/Managers/ChainStepRule.h"

#include "Scripts/Game/Grid/Blocks/Block.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Grid/Slot.h"
#include "Scripts/Game/Visitors/CanBeInDrawChainVisitor.h"

namespace MF {

PopDirection ChainStepRule::Direction(const Slot* from, const Slot* to) {
  PopDirection direction;
  const MF::Grid* grid = from ? from->Grid() : nullptr;
  if (!grid || !to) return direction;
  direction.Left = grid->AreLeftNeighbours(from, to);
  direction.Right = grid->AreRightNeighbours(from, to);
  direction.Top = grid->AreTopNeighbours(from, to);
  direction.Bottom = grid->AreBottomNeighbours(from, to);
  return direction;
}

ChainStepRule::Verdict ChainStepRule::Check(const Slot* from, Block& block, const PopDirection& direction) {
  // A null cell skips this test, so a chain's first piece is judged by the visitor alone.
  if (from && !from->CanDrawOnDirection(direction)) return {};
  CanBeInDrawChainVisitor visitor(direction);
  block.Accept(visitor);
  return {visitor.CanBeIncluded(), visitor.SimpleBlockType()};
}

}  // namespace MF
