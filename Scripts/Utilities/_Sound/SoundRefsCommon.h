#pragma once
// The clips that every scene with sound needs: music, currency and energy effects, button clicks.
// The newest registry answers; once it is destroyed the clip getters raise MissingSoundRefs.
#include "Scripts/Utilities/_Sound/SoundRefsRegistry.h"

namespace MF {

// The clips this registry holds.
struct SoundRefsCommonClips {
  SoundClip AddEnergy;
  SoundClip MainMusic;
  SoundClip GameMusic;
  SoundClip CollectAntidote;
  SoundClip CollectBullet;
  SoundClipList ButtonClicks;
};

class SoundRefsCommon : public SoundRefsRegistry<SoundRefsCommon, SoundRefsCommonClips> {
 public:
  static constexpr const char* kRegistryName = "SoundRefsCommon";

  // Clips of the newest live registry; each raises MissingSoundRefs when there is none.
  static const SoundClip& AddEnergy();
  static const SoundClip& MainMusic();
  static const SoundClip& GameMusic();
  static const SoundClip& CollectAntidote();
  static const SoundClip& CollectBullet();
  static const SoundClipList& ButtonClicks();

  // The shipped clips, read from content/Audio by name (a missing file leaves its clip empty).
  static Clips ContentClips();
};

}  // namespace MF
