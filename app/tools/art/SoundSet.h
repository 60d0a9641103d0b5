// Every sound effect and music loop of the game, synthesised, written as WAV files with a manifest
// that lists which clip fills which slot of the three sound registries.
#pragma once

#include <string>

namespace Art {

// What writing the sounds did.
struct SoundReport {
  int clips = 0;
  int removed = 0;
  bool ok = true;
};

// Writes all clips and manifest.json into audioDir (content/Audio), and removes the clips that the
// previous manifest listed and this run no longer makes.
SoundReport WriteSounds(const std::string& audioDir);

}  // namespace Art
