#pragma once
// The one service through which the game plays effects and music. It plays nothing yet: the
// clip registries and players come later; callers already go through it.
#include "Scripts/Utilities/_Sound/AudioNames.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace MF {

class SoundController : public Engine::Component {
 public:
  // The live sound service, or nullptr before one is created.
  static SoundController* Instance() { return s_instance.get(); }

  // Plays one effect once (does nothing yet).
  void Play(AudioNames audioName);

  void Awake() override;

 private:
  static inline Engine::Ref<SoundController> s_instance;
};

}  // namespace MF
