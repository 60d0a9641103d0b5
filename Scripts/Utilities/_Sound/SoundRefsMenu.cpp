/*
 * Serves the menu scene's clips from the registry that woke last, and loads a separate set by name
 * for SetClips() to store.
 */
#include "Scripts/Utilities/_Sound/SoundRefsMenu.h"

namespace MF {

// Looked up anew on each call, so a newer registry takes over at its Awake().
const SoundClip& SoundRefsMenu::DailyReward() { return Live().DailyReward; }
const SoundClip& SoundRefsMenu::MenuSlideLeft() { return Live().MenuSlideLeft; }
const SoundClip& SoundRefsMenu::MenuSlideRight() { return Live().MenuSlideRight; }
const SoundClip& SoundRefsMenu::HeroUpgrade() { return Live().HeroUpgrade; }

SoundRefsMenu::Clips SoundRefsMenu::ContentClips() {
  using load = SoundClipLoader;
  Clips clips;
  clips.DailyReward = load::Get("DailyReward");
  clips.MenuSlideLeft = load::Get("MenuSlideLeft");
  clips.MenuSlideRight = load::Get("MenuSlideRight");
  clips.HeroUpgrade = load::Get("HeroUpgrade");
  return clips;
}

}  // namespace MF
