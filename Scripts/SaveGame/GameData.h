#pragma once

namespace MF::Save {

// The level progress.
class GameData {
 public:
  // The level the play button starts; the highest reached unless an older map level is replayed.
  int LevelID = 1;
  // The highest level reached, kept while an older level is replayed.
  int CurrentLevelID = 1;
  // While false, the level start builds a new level model.
  bool HasStartedPlaying = false;
  // The next level starts with a rocket.
  bool WillRocketBeUsed = false;
  // The next level starts with a two-way rocket.
  bool WillBigRocketBeUsed = false;
  // The next level starts with a magnet.
  bool WillMagnetBeUsed = false;
};

}  // namespace MF::Save
