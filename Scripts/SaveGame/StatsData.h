#pragma once
#include <vector>

namespace MF::Dictionary {
class BlockTypeDict;
class ObstacleTypeDict;
class IntDict;
}  // namespace MF::Dictionary

namespace MF::Save {

struct RecordFields;

// Statistics and the "seen" flags of block, obstacle and zombie kinds.
class StatsData {
 public:
  // The number of zombie kinds the two zombie arrays hold.
  static constexpr int ZombieKindCount = 40;

  // Kills per zombie kind, at index ZombieType - 1.
  std::vector<int> ZombieKillCount = std::vector<int>(ZombieKindCount, 0);
  // Zombie kinds met, at index ZombieType - 1 (the first kind starts as met).
  std::vector<bool> IsZombieEncountered = DefaultZombieEncountered();
  // Block kinds met, by block make type (None, Simple, Rocket and Magnet start as seen).
  std::vector<bool> IsBlockSeen = {true, true, true, true, false, false, false, false, false, false};
  // Slot obstacle kinds met, by obstacle type (None starts as seen).
  std::vector<bool> IsObstacleSeen = {true, false, false, false, false, false};
  // Losses per level, at index = level id.
  std::vector<int> LevelLoseDict;
  // Wins per level, at index = level id.
  std::vector<int> LevelWinDict;

  // Marks a block kind seen; kinds beyond the list taken at the first call have no flag.
  void SetBlockSeen(int index);
  // Marks an obstacle kind seen; kinds beyond the list taken at the first call have no flag.
  void SetObstacleSeen(int index);
  // Counts a win or a loss of the current level (GameData::LevelID).
  void LevelEnded(bool isWon);
  // Takes over the second save version's maps: each list becomes its leading entry (seen, or 0 for
  // index 0, which holds no level) followed by the map's values in the map's order; keys are not
  // looked at. The zombie lists are left as they are.
  void ConvertOldData(const Dictionary::BlockTypeDict& blockSeen, const Dictionary::ObstacleTypeDict& obstacleSeen,
                      const Dictionary::IntDict& levelLose, const Dictionary::IntDict& levelWin);

  // The size of IsBlockSeen taken at the first SetBlockSeen, or -1.
  int BlockCount() const { return _blockCount; }
  // The size of IsObstacleSeen taken at the first SetObstacleSeen, or -1.
  int ObstacleCount() const { return _obstacleCount; }

  // The zombie-encounter flags of a new player.
  static std::vector<bool> DefaultZombieEncountered();

 private:
  friend struct RecordFields;
  int _blockCount = -1;
  int _obstacleCount = -1;
};

}  // namespace MF::Save
