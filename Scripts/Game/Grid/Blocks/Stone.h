#pragma once
// A blocker that takes three hits (full, damaged a little, damaged more) and then breaks.
#include "Scripts/Game/Grid/Blocks/BlockerBlock.h"

namespace MF {

class Stone : public BlockerBlock {
 public:
  // The stone's stages.
  using Type = Kinds::Stone;

  // The stage the template starts in, and the current one.
  Type _initialStoneType = Type::Full;
  Type _type = Type::Full;

  Type InitialStoneType() const { return _initialStoneType; }
  Type StoneType() const { return _type; }

  void Accept(BlockVisitor& visitor) override;
  // Each hit earns 20 and moves one stage on; the last one breaks the stone.
  void Pop() override;
};

}  // namespace MF
