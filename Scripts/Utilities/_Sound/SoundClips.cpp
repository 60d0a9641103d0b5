/*
 * Loads clips by name through one cache, so a repeated name costs only a map lookup.
 */
#include "Scripts/Utilities/_Sound/SoundClips.h"

namespace MF {

SoundClip SoundClipLoader::Get(const std::string& name) {
  auto found = s_loaded.find(name);
  if (found != s_loaded.end()) return found->second;
  SoundClip clip = Engine::AudioClip::Load(name);
  // Stored even when empty, so a failed load is not tried again until ClearCache.
  s_loaded.emplace(name, clip);
  return clip;
}

SoundClipList SoundClipLoader::List(const std::vector<std::string>& names) {
  SoundClipList clips;
  clips.reserve(names.size());
  for (const auto& name : names) clips.push_back(Get(name));
  return clips;
}

}  // namespace MF
