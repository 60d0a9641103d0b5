/*
 * Answers clip requests from the registry that Live() returns, and names the files that fill such
 * a registry. The getters return references into it, so a caller that keeps a clip longer must
 * copy it.
 */
#include "Scripts/Utilities/_Sound/SoundRefsCommon.h"

namespace MF {

const SoundClip& SoundRefsCommon::AddEnergy() { return Live().AddEnergy; }
const SoundClip& SoundRefsCommon::MainMusic() { return Live().MainMusic; }
const SoundClip& SoundRefsCommon::GameMusic() { return Live().GameMusic; }
const SoundClip& SoundRefsCommon::CollectAntidote() { return Live().CollectAntidote; }
const SoundClip& SoundRefsCommon::CollectBullet() { return Live().CollectBullet; }
const SoundClipList& SoundRefsCommon::ButtonClicks() { return Live().ButtonClicks; }

SoundRefsCommon::Clips SoundRefsCommon::ContentClips() {
  using load = SoundClipLoader;
  Clips clips;
  clips.AddEnergy = load::Get("AddEnergy");
  clips.MainMusic = load::Get("MainMusic");
  clips.GameMusic = load::Get("GameMusic");
  clips.CollectAntidote = load::Get("CollectAntidote");
  clips.CollectBullet = load::Get("CollectBullet");
  // A list even for one name, because SoundController picks a click at random; more names here
  // would add variants.
  clips.ButtonClicks = load::List({"ButtonClick"});
  return clips;
}

}  // namespace MF
