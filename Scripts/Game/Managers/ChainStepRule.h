#pragma once
// The chain drawer's rule for taking one more piece: the chain must be able to leave its head's
// cell towards the piece, and the piece must be able to join a chain entering its cell that way.
// The deadlock check walks the board by the same rule, so that it never counts as playable a
// chain the player could not draw.
#include "Scripts/Game/Grid/Blocks/BlockKinds.h"
#include "Scripts/Game/Grid/PopDirection.h"

namespace MF {

class Block;
class Slot;

class ChainStepRule {
 public:
  // May the piece join, and the chain colour it brings (None for a rocket, which fits any colour).
  struct Verdict {
    bool CanBeIncluded = false;
    Kinds::Simple Colour = Kinds::Simple::None;
  };

  // The direction of a step from one cell to another by the board's neighbour tests; no flag when
  // either cell or its board is missing.
  static PopDirection Direction(const Slot* from, const Slot* to);
  // Whether the piece may join a chain whose head sits in from (nullptr for an empty chain) by a
  // step in that direction.
  static Verdict Check(const Slot* from, Block& block, const PopDirection& direction);
};

}  // namespace MF
