#pragma once
// The star of the end-of-level bonus that flies from the moves counter to a block and turns it
// into a rocket. Its animator's "Star" state ends with the event "DestroyObject".
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/AnimationEvent.h"
#include "engine/render/Animator.h"

namespace MF::UI {

class StarEffect : public Engine::Component, public Engine::AnimationEventReceiver {
 public:
  Engine::Ref<Engine::Animator> _popAnim;

  StarEffect();

  // The pop at the star's arrival.
  void PlayPopAnim();
  // Removes the star (the end of its pop).
  void DestroyObject();
};

}  // namespace MF::UI
