#pragma once
// A blocker that never breaks and never leaves the board.
#include "Scripts/Game/Grid/Blocks/BlockerBlock.h"

namespace MF {

class Brick : public BlockerBlock {
 public:
  // The brick's kinds.
  using Type = Kinds::Brick;

  Type _type = Type::Brick;

  Type BrickType() const { return _type; }

  void Accept(BlockVisitor& visitor) override;
  // A brick ignores every pop.
  void Pop() override {}
};

}  // namespace MF
