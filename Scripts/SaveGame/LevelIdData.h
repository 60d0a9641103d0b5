#pragma once

// The backup of the level progress, copied back into GameData when that is lost or holds no level.
class LevelIdData {
 public:
  // The backup of GameData::LevelID.
  int LevelID = 1;
  // The backup of GameData::CurrentLevelID.
  int CurrentLevelID = 1;
};
