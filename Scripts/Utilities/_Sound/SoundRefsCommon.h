#pragma once
// The clips that every scene with sound needs: music, currency and energy effects, button clicks.
// The newest registry answers; once it is destroyed the clip getters raise MissingSoundRefs.
#include "Scripts/Utilities/_Sound/SoundClips.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace MF {

class SoundRefsCommon : public Engine::Component {
 public:
  // The clips this registry holds.
  struct Clips {
    SoundClip AddEnergy;
    SoundClip MainMusic;
    SoundClip GameMusic;
    SoundClip CollectAntidote;
    SoundClip CollectBullet;
    SoundClipList ButtonClicks;
  };

  // The newest live registry, or nullptr.
  static SoundRefsCommon* Instance() { return _instance.get(); }

  // Clips of the newest live registry; each raises MissingSoundRefs when there is none.
  static const SoundClip& AddEnergy();
  static const SoundClip& MainMusic();
  static const SoundClip& GameMusic();
  static const SoundClip& CollectAntidote();
  static const SoundClip& CollectBullet();
  static const SoundClipList& ButtonClicks();

  // The shipped clips, read from content/Audio by name (a missing file leaves its clip empty).
  static Clips ContentClips();
  // Assigns the clips (the scene builder, or a test).
  void SetClips(Clips clips) { _clips = std::move(clips); }
  // The clips held.
  const Clips& GetClips() const { return _clips; }

  void Awake() override { _instance = this; }

 private:
  static const Clips& Live();

  static inline Engine::Ref<SoundRefsCommon> _instance;
  Clips _clips;
};

}  // namespace MF
