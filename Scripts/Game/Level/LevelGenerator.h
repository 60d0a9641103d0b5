#pragma once
// Builds the model of a level from its shipped level file (streaming assets, "MF/<id>.txt") and
// makes it the save game's current level. A level that cannot be built (no file, an empty or
// malformed file, an invalid board) is reported once and remembered, so that readers which ask
// for the current level on every access do not read and report the same file again and again.
#include <memory>
#include <set>
#include <string>

#include "Scripts/Game/Level/LevelData.h"

namespace MF::Level {

class LevelGenerator {
 public:
  // Every generated board is this size.
  static constexpr int Width = 7;
  static constexpr int Height = 7;

  // The model of the level, stored as the save game's current level; nullptr (and nothing
  // stored) when the level cannot be built.
  static std::shared_ptr<LevelData> GenerateLevel(int levelID);
  // The level file's text, or the empty string when the file is missing or empty.
  static std::string ReadLevel(int levelID);
  // Forgets the levels that could not be built, so that the next request reads their files again.
  static void ForgetFailedLevels() { _failedLevels.clear(); }

 private:
  // The files (full paths) that did not give a level in this run.
  static inline std::set<std::string> _failedLevels;
};

}  // namespace MF::Level
