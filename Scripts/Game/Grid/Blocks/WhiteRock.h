#pragma once
// A blocker that takes two hits (full, damaged) and then breaks.
#include "Scripts/Game/Grid/Blocks/BlockerBlock.h"

namespace MF {

class WhiteRock : public BlockerBlock {
 public:
  // The rock's stages.
  using Type = Kinds::WhiteRock;

  // The stage the template starts in (goals read it), and the current one.
  Type _initialRockType = Type::Full;
  Type _type = Type::Full;

  Type InitialRockType() const { return _initialRockType; }
  Type RockType() const { return _type; }

  void Accept(BlockVisitor& visitor) override;
  // Each hit earns 20 and moves one stage on; the last one breaks the rock.
  void Pop() override;
};

}  // namespace MF
