#pragma once
// May a block join a chain entering its cell in a given direction, and which chain colour it
// brings (None for a rocket, which fits any colour).
#include <string>

#include "Scripts/Game/Grid/Blocks/BlockKinds.h"
#include "Scripts/Game/Grid/PopDirection.h"
#include "Scripts/Game/Visitors/BlockVisitor.h"

namespace MF {

class Block;

class CanBeInDrawChainVisitor : public BlockVisitor {
 public:
  CanBeInDrawChainVisitor() = default;
  explicit CanBeInDrawChainVisitor(const PopDirection& direction) : _direction(direction) {}

  Kinds::Simple SimpleBlockType() const { return _type; }
  bool CanBeIncluded() const { return _canBeIncluded; }

  MF_BLOCK_KINDS(MF_BLOCK_VISIT_OVERRIDE)

 private:
  // Included when the block's slot lets the movement in; a block without a slot is a failure
  // that is reported (reportName names the visit) unless quietWithoutSlot.
  void Include(Block& block, Kinds::Simple colour, const char* reportName, const char* blockLabel,
               bool quietWithoutSlot);

  Kinds::Simple _type = Kinds::Simple::None;
  PopDirection _direction;
  bool _canBeIncluded = false;
};

}  // namespace MF
