#pragma once
// May a block fall (IsMovable), and may other falling blocks pass through its cell
// (IsMoveAllowed). Every visit sets both, so one visitor serves a whole column search.
#include "Scripts/Game/Visitors/BlockVisitor.h"

namespace MF {

class Block;

class CanBlockMoveVisitor : public BlockVisitor {
 public:
  bool IsMovable() const { return _isMovable; }
  bool IsMoveAllowed() const { return _isMoveAllowed; }

  MF_BLOCK_KINDS(MF_BLOCK_VISIT_OVERRIDE)

 private:
  // Sets both answers from the block's slot (false without one).
  void FromSlot(Block& block, bool movable);
  // A blocker that stops the fall until it has popped.
  void Blocker(Block& block, bool stopsFall);

  bool _isMovable = false;
  bool _isMoveAllowed = false;
};

}  // namespace MF
