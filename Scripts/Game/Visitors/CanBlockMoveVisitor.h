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

  void Visit(SimpleBlock& block) override;
  void Visit(Rocket& block) override;
  void Visit(Magnet& block) override;
  void Visit(Stone& block) override;
  void Visit(Brick& block) override;
  void Visit(Slime& block) override;
  void Visit(TeddyBear& block) override;
  void Visit(Collectibles& block) override;
  void Visit(WhiteRock& block) override;
  void Visit(Converter& block) override;
  void Visit(MiniRocket& block) override;
  void Visit(Canon& block) override;

 private:
  // Sets both answers from the block's slot (false without one).
  void FromSlot(Block& block, bool movable);
  // A blocker that stops the fall until it has popped.
  void Blocker(Block& block, bool stopsFall);

  bool _isMovable = false;
  bool _isMoveAllowed = false;
};

}  // namespace MF
