#pragma once
// A blocker that opens on its first hit and breaks on the next; it always stops falling pieces.
#include "Scripts/Game/Grid/Blocks/Block.h"
#include "Scripts/Utilities/SpineController.h"
#include "engine/core/GameObject.h"

namespace MF {

class TeddyBear : public Block {
 public:
  // The bear's stages.
  using Type = Kinds::TeddyBear;

  Type _type = Type::Closed;
  // The piece itself, drawn and animated by its skeleton.
  Engine::Ref<SpineController> _spineController;

  Type TeddyBearType() const { return _type; }

  void Accept(BlockVisitor& visitor) override;
  void Pop() override;
  void PopAndReplace(const Factory::BlockMakeParams& replaceBlock) override;
  void Replace(const Factory::BlockMakeParams& replaceBlock, bool playAnim, bool increaseScore) override;
  // The cell takes the hit first (walls and ice under the piece), then the piece.
  void NeighbourPopped(const PopDirection& popDirection) override;
  void NeighbourPopped() override;

 private:
  // The hit a neighbour's pop gives.
  void NeighbourHit();
  // The bear opens (no points of its own).
  void Open();
};

}  // namespace MF
