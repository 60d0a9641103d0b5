#include "Scripts/SaveGame/StatsData.h"

#include <cstddef>

#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/SerializableDictionary/BlockTypeDict.h"
#include "Scripts/SerializableDictionary/IntDict.h"
#include "Scripts/SerializableDictionary/ObstacleTypeDict.h"

namespace MF::Save {

namespace {

// Sets a flag below the count taken at the first call. The count may come from an older file
// and exceed the list, so the list's own size bounds the write too.
void MarkSeen(std::vector<bool>& flags, int& count, int index) {
  if (count == -1) count = static_cast<int>(flags.size());
  if (index < 0 || index >= count || static_cast<std::size_t>(index) >= flags.size()) return;
  flags[static_cast<std::size_t>(index)] = true;
}

// The leading entry followed by the map's values in its order.
template <class Element, class Map>
std::vector<Element> LeadThenValues(Element lead, const Map& map) {
  std::vector<Element> list;
  list.reserve(map.Count() + 1);
  list.push_back(lead);
  for (const auto& [key, value] : map) list.push_back(value);
  return list;
}

}  // namespace

std::vector<bool> StatsData::DefaultZombieEncountered() {
  std::vector<bool> flags(ZombieKindCount, false);
  flags[0] = true;
  return flags;
}

void StatsData::SetBlockSeen(int index) { MarkSeen(IsBlockSeen, _blockCount, index); }

void StatsData::SetObstacleSeen(int index) { MarkSeen(IsObstacleSeen, _obstacleCount, index); }

void StatsData::LevelEnded(bool isWon) {
  const int levelId = SaveGame::Instance()->GameData().LevelID;
  if (levelId < 0) return;
  std::vector<int>& counts = isWon ? LevelWinDict : LevelLoseDict;
  const auto index = static_cast<std::size_t>(levelId);
  if (counts.size() <= index) counts.resize(index + 1, 0);
  ++counts[index];
}

void StatsData::ConvertOldData(const Dictionary::BlockTypeDict& blockSeen,
                               const Dictionary::ObstacleTypeDict& obstacleSeen, const Dictionary::IntDict& levelLose,
                               const Dictionary::IntDict& levelWin) {
  IsBlockSeen = LeadThenValues(true, blockSeen);
  IsObstacleSeen = LeadThenValues(true, obstacleSeen);
  LevelLoseDict = LeadThenValues(0, levelLose);
  LevelWinDict = LeadThenValues(0, levelWin);
}

}  // namespace MF::Save
