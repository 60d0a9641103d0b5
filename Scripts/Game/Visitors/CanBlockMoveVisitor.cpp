/*
 * Answers two separate questions from a block's slot: whether the block itself falls, and whether
 * others may fall through its cell. Kinds that can join a chain ask the slot for both,
 * collectibles are always movable, and the remaining kinds never are. Stone, white rock and teddy
 * bear can also close their cell.
 */
#include "Scripts/Game/Visitors/CanBlockMoveVisitor.h"

#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Grid/Slot.h"
#include "Scripts/Game/Visitors/AllBlockKinds.h"

namespace MF {

void CanBlockMoveVisitor::FromSlot(Block& block, bool movable) {
  Slot* slot = block.GetSlot();
  _isMovable = movable;
  _isMoveAllowed = slot && slot->IsMoveAllowed();
}

void CanBlockMoveVisitor::Blocker(Block& block, bool stopsFall) {
  FromSlot(block, false);
  // Runs after FromSlot because it can just withdraw permission: a popped teddy bear keeps the
  // slot's answer.
  if (stopsFall && !block.HasPopped()) _isMoveAllowed = false;
}

namespace {
bool SlotCanMove(Block& b) { return b.GetSlot() && b.GetSlot()->CanMove(); }
}  // namespace

void CanBlockMoveVisitor::Visit(SimpleBlock& b) { FromSlot(b, SlotCanMove(b)); }
void CanBlockMoveVisitor::Visit(Rocket& b) { FromSlot(b, SlotCanMove(b)); }
void CanBlockMoveVisitor::Visit(Magnet& b) { FromSlot(b, SlotCanMove(b)); }
void CanBlockMoveVisitor::Visit(Converter& b) { FromSlot(b, SlotCanMove(b)); }
void CanBlockMoveVisitor::Visit(MiniRocket& b) { FromSlot(b, SlotCanMove(b)); }
// An item falls whatever covers its cell.
void CanBlockMoveVisitor::Visit(Collectibles& b) { FromSlot(b, true); }
void CanBlockMoveVisitor::Visit(Brick& b) { FromSlot(b, false); }
void CanBlockMoveVisitor::Visit(Slime& b) { FromSlot(b, false); }
void CanBlockMoveVisitor::Visit(Canon& b) { FromSlot(b, false); }
// When the level test is false, a stone behaves like a brick and the slot alone decides about
// passing.
void CanBlockMoveVisitor::Visit(Stone& b) { Blocker(b, BoardServices::HexlingsLevelTest()); }
void CanBlockMoveVisitor::Visit(WhiteRock& b) { Blocker(b, BoardServices::HexlingsLevelTest()); }
void CanBlockMoveVisitor::Visit(TeddyBear& b) { Blocker(b, true); }

}  // namespace MF
