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
  Factory::BlockMakeType _blockType = Factory::BlockMakeType::None;
  Factory::BlockMakeSubType _subType;
};

}  // namespace MF
