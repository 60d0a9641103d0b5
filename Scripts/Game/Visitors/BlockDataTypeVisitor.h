#pragma once
// Reads a live block back into its description: kind and subtype (a stone's, white rock's or
// bear's current state; a mini rocket's colour, not its axis).
#include "Scripts/Game/Factory/BlockMakeParams.h"
#include "Scripts/Game/Visitors/BlockVisitor.h"

namespace MF {

class BlockDataTypeVisitor : public BlockVisitor {
 public:
  Factory::BlockMakeType BlockType() const { return _blockType; }
  Factory::BlockMakeSubType SubType() const { return _subType; }
  // Both as one description.
  Factory::BlockMakeParams Params() const { return {_blockType, _subType}; }

  MF_BLOCK_KINDS(MF_BLOCK_VISIT_OVERRIDE)

 private:
  Factory::BlockMakeType _blockType = Factory::BlockMakeType::None;
  Factory::BlockMakeSubType _subType;
};

}  // namespace MF
