#pragma once
// The clips of the menu scene: daily reward, menu slides and hero upgrades.
// The newest registry answers; once it is destroyed the clip getters raise MissingSoundRefs.
#include "Scripts/Utilities/_Sound/SoundRefsRegistry.h"

namespace MF {

// The clips this registry holds.
struct SoundRefsMenuClips {
  SoundClip DailyReward;
  SoundClip MenuSlideLeft;
  SoundClip MenuSlideRight;
  SoundClip HeroUpgrade;
};

class SoundRefsMenu : public SoundRefsRegistry<SoundRefsMenu, SoundRefsMenuClips> {
 public:
  static constexpr const char* kRegistryName = "SoundRefsMenu";

  // Clips of the newest live registry; each raises MissingSoundRefs when there is none.
  static const SoundClip& DailyReward();
  static const SoundClip& MenuSlideLeft();
  static const SoundClip& MenuSlideRight();
  static const SoundClip& HeroUpgrade();

  // The shipped clips, read from content/Audio by name (a missing file leaves its clip empty).
  static Clips ContentClips();
};

}  // namespace MF
