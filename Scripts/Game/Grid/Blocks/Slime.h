#pragma once
// A blocker cleared by one hit, which the board spreads onto a neighbour each turn.
#include "Scripts/Game/Grid/Blocks/BlockerBlock.h"

namespace MF {

class Slime : public BlockerBlock {
 public:
  // The slime's kinds.
  using Type = Kinds::Slime;

  Type _type = Type::Slime;

  Type SlimeType() const { return _type; }

  // Oozes in, then wobbles while it waits.
  void Initialize() override;
  void Accept(BlockVisitor& visitor) override;
  // Once only: earns 20 and plays its break; the board may then spread slime from its cell.
  void Pop() override;
};

}  // namespace MF
