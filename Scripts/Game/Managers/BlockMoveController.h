#pragma once
// The board's input sink: hears the pointer input while enabled and turns its two reports into
// the two operations of a chain drawer.
#include "engine/core/Component.h"
#include "engine/event/Event.h"

namespace MF {

class Block;

class BlockMoveController : public Engine::Component {
 public:
  // The block under the pressed pointer (every frame while pressed).
  virtual void PointToBlock(Block* block) = 0;
  // The pointer was released.
  virtual void Complete() = 0;

  void OnPointerDown() { Complete(); }
  void OnBlockPointed(Block* block) { PointToBlock(block); }

  void OnEnable() override;
};

}  // namespace MF
