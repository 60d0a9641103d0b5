#include "Scripts/SaveGame/StatsData.h"

#include <cstddef>

#include "Scripts/SaveGame/SaveGame.h"

namespace MF::Save {

namespace {

// Sets a flag below the count taken at the first call. The count may come from an older file
// and exceed the list, so the list's own size bounds the write too.
void MarkSeen(std::vector<bool>& flags, int& count, int index) {
  if (count == -1) count = static_cast<int>(flags.size());
  if (index < 0 || index >= count || static_cast<std::size_t>(index) >= flags.size()) return;
  flags[static_cast<std::size_t>(index)] = true;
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

}  // namespace MF::Save
