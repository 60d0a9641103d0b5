#pragma once
// What the rocket and the mini rocket share: a pop (once only) that sounds, flies its effect
// halves apart and earns the line's points, a replacement that swaps the piece at once, and a
// line effect shown while the piece rides in a chain long enough to pop.
#include "Scripts/Game/Grid/Blocks/Block.h"
#include "engine/core/GameObject.h"
#include "engine/event/Event.h"

namespace MF {

class RocketBlock : public Block {
 public:
  // The line effect shown while the piece is marked in a chain, and the first two flying halves
  // of its pop effect.
  Engine::Ref<Engine::GameObject> _lineAnimObject, _effectObject1, _effectObject2;

  void Pop() override;
  // The pop without its sound; the board puts the replacement in the slot.
  void PopAndReplace(const Factory::BlockMakeParams& replaceBlock) override;
  void Replace(const Factory::BlockMakeParams& replaceBlock, bool playAnim, bool increaseScore) override;
  void Highlight() override;

 protected:
  // The flying halves by axis, and the points the line earns.
  virtual void PlayPopEffect() = 0;

  Engine::TweenHandle _effectTween1, _effectTween2;
  Engine::Subscription _chainChanged;
};

}  // namespace MF
