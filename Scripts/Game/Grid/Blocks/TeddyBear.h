#pragma once
// A blocker that opens on its first hit and breaks on the next; it always stops falling pieces.
#include "Scripts/Game/Grid/Blocks/BlockerBlock.h"

namespace MF {

class TeddyBear : public BlockerBlock {
 public:
  // The bear's stages.
  using Type = Kinds::TeddyBear;

  Type _type = Type::Closed;

  Type TeddyBearType() const { return _type; }

  void Accept(BlockVisitor& visitor) override;
  // Earns 20; opens a closed bear, breaks an open one (once only).
  void Pop() override;

 private:
  // A neighbour opens a closed bear without points; an open one takes a full hit.
  void NeighbourHit() override;
  // The bear opens (no points of its own).
  void Open();
};

}  // namespace MF
