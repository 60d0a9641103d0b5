#pragma once
// The clips of the menu scene: daily reward, menu slides and hero upgrades.
// The newest registry answers; once it is destroyed the clip getters raise MissingSoundRefs.
#include "Scripts/Utilities/_Sound/SoundClips.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace MF {

class SoundRefsMenu : public Engine::Component {
 public:
  // The clips this registry holds.
  struct Clips {
    SoundClip DailyReward;
    SoundClip MenuSlideLeft;
    SoundClip MenuSlideRight;
    SoundClip HeroUpgrade;
  };

  // The newest live registry, or nullptr.
  static SoundRefsMenu* Instance() { return _instance.get(); }

  // Clips of the newest live registry; each raises MissingSoundRefs when there is none.
  static const SoundClip& DailyReward();
  static const SoundClip& MenuSlideLeft();
  static const SoundClip& MenuSlideRight();
  static const SoundClip& HeroUpgrade();

  // The shipped clips, read from content/Audio by name (a missing file leaves its clip empty).
  static Clips ContentClips();
  // Assigns the clips (the scene builder, or a test).
  void SetClips(Clips clips) { _clips = std::move(clips); }
  // The clips held.
  const Clips& GetClips() const { return _clips; }

  void Awake() override { _instance = this; }

 private:
  static const Clips& Live();

  static inline Engine::Ref<SoundRefsMenu> _instance;
  Clips _clips;
};

}  // namespace MF
