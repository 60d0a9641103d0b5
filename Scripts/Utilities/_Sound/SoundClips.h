#pragma once
// What the clip registries share: the clip types, the error raised when a scene lacks a registry,
// and a loader of the shipped clips by name.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace MF {

// One clip reference (empty when the clip is not assigned or failed to load).
using SoundClip = std::shared_ptr<Engine::AudioClip>;
// A list of clips, picked from by index or at random.
using SoundClipList = std::vector<SoundClip>;

// Raised when a clip is asked of a registry that no live scene object holds.
class MissingSoundRefs : public std::runtime_error {
 public:
  explicit MissingSoundRefs(const std::string& registry)
      : std::runtime_error(registry + " is not present in the current scene") {}
};

// Loads clips from content/Audio by name, each name once per run: a clip is the same object in
// every scene and registry that names it (the music check compares clips), and a missing file
// warns once and leaves its entries empty.
class SoundClipLoader {
 public:
  // The clip content/Audio/<name>.wav, or empty.
  static SoundClip Get(const std::string& name);
  // One clip per name, in order.
  static SoundClipList List(const std::vector<std::string>& names);
  // Forgets every clip read (tests that change the content folder).
  static void ClearCache() { s_loaded.clear(); }

 private:
  static inline std::map<std::string, SoundClip> s_loaded;
};

}  // namespace MF
