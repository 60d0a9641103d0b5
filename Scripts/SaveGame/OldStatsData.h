#pragma once
#include "Scripts/SerializableDictionary/BlockTypeDict.h"
#include "Scripts/SerializableDictionary/IntDict.h"
#include "Scripts/SerializableDictionary/ObstacleTypeDict.h"

namespace MF::Save {

// The second save version's statistics: the seen flags and the level counts as maps. Only read
// when that version's statistics file is carried over into StatsData.
class OldStatsData {
 public:
  // Block kinds met (Simple, Rocket and Magnet start as seen).
  Dictionary::BlockTypeDict IsBlockSeen = DefaultBlockSeen();
  // Slot obstacle kinds met, none at first.
  Dictionary::ObstacleTypeDict IsObstacleSeen = DefaultObstacleSeen();
  // Losses per level id.
  Dictionary::IntDict LevelLoseDict;
  // Wins per level id.
  Dictionary::IntDict LevelWinDict;

  // The block flags of a new record, in their order.
  static Dictionary::BlockTypeDict DefaultBlockSeen();
  // The obstacle flags of a new record, in their order.
  static Dictionary::ObstacleTypeDict DefaultObstacleSeen();
};

}  // namespace MF::Save
