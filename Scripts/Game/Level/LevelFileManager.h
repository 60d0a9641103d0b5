#pragma once
// Keeps level models in files of the older save format (scrambled JSON in the save folder), named
// "level<id>". A designer's utility: nothing in the game calls it. A stored file is read as
// untrusted: anything that does not make a valid level is treated as no stored level.
#include <memory>
#include <string>

#include "Scripts/Game/Level/LevelData.h"

namespace MF::Level {

class LevelFileManager {
 public:
  // The file name of a level: "level" and the id.
  static std::string GetFilename(int levelID);
  // True when the level's file exists.
  static bool LevelFileExists(int levelID);
  // Writes the level's file; false without writing when it exists and doOverwrite is false.
  static bool Save(const LevelData& levelData, bool doOverwrite);
  // The stored level when its file holds a valid one; otherwise the generated level when
  // doGenerateIfFileDoNotExist, else a new empty model with only its id set.
  static std::shared_ptr<LevelData> Load(int levelID, bool doGenerateIfFileDoNotExist);
};

}  // namespace MF::Level
