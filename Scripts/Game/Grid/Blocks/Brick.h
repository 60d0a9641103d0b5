#pragma once
// A blocker that never breaks and never leaves the board.
#include "Scripts/Game/Grid/Blocks/Block.h"

namespace MF {

class Brick : public Block {
 public:
  // The brick's kinds.
  using Type = Kinds::Brick;

  Type _type = Type::Brick;

  Type BrickType() const { return _type; }

  void Accept(BlockVisitor& visitor) override;
  // A brick ignores every pop.
  void Pop() override {}
  void PopAndReplace(const Factory::BlockMakeParams& replaceBlock) override;
  void Replace(const Factory::BlockMakeParams& replaceBlock, bool playAnim, bool increaseScore) override;
};

}  // namespace MF
