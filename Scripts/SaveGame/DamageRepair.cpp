#include "Scripts/SaveGame/DamageRepair.h"

#include <algorithm>
#include <cmath>

#include "Scripts/SaveGame/DailyData.h"
#include "Scripts/SaveGame/DataContainer.h"
#include "Scripts/SaveGame/GameData.h"
#include "Scripts/SaveGame/HeroData.h"
#include "Scripts/SaveGame/LevelIdData.h"
#include "Scripts/SaveGame/PlayerData.h"
#include "Scripts/SaveGame/StarData.h"
#include "Scripts/SaveGame/StatsData.h"
#include "engine/log/Debug.h"

namespace MF::Save {

namespace {

// Clamps value into [low, high]; true when it had to move.
bool Clamp(int& value, int low, int high) {
  const int repaired = std::clamp(value, low, high);
  if (repaired == value) return false;
  value = repaired;
  return true;
}

bool ClampAll(std::vector<int>& values, int low, int high) {
  bool changed = false;
  for (int& v : values) changed |= Clamp(v, low, high);
  return changed;
}

// The level pair of the progress or its backup (run after the backup has restored a level of 0
// or less).
bool RepairLevels(int& levelID, int& currentLevelID) {
  bool changed = Clamp(levelID, 1, MaxSavedLevelID);
  changed |= Clamp(currentLevelID, 1, MaxSavedLevelID);
  return changed;
}

}  // namespace

void RepairDamagedValues(DataContainer& c) {
  bool changed = false;
  if (c._gameData) changed |= RepairLevels(c._gameData->LevelID, c._gameData->CurrentLevelID);
  if (c._levelIdData) changed |= RepairLevels(c._levelIdData->LevelID, c._levelIdData->CurrentLevelID);
  if (PlayerData* p = c._playerData.get()) {
    changed |= Clamp(p->RocketAmount, 0, MaxSavedCount);
    changed |= Clamp(p->BigRocketAmount, 0, MaxSavedCount);
    changed |= Clamp(p->MagnetAmount, 0, MaxSavedCount);
    changed |= Clamp(p->TotalStars, 0, MaxSavedCount);
    changed |= Clamp(p->MapNumber, 0, MaxSavedLevelID);
    // A zombie chest opens once per ten levels reached, so more openings than that are damage;
    // the bound also keeps the next chest's level (count * 10 + 10) within an int.
    const int level = c._gameData && c._gameData->LevelID > 0 ? c._gameData->LevelID : 1;
    changed |= Clamp(p->OpenedZombieChestCount, 0, std::max(0, (level - 1) / 10));
  }
  if (HeroData* h = c._heroData.get()) {
    changed |= ClampAll(h->HeroLevels, 0, MaxSavedCount);
    const int last = std::max(0, static_cast<int>(h->HeroLevels.size()) - 1);
    changed |= Clamp(h->SelectedHeroIndex, 0, last);
  }
  if (StatsData* s = c._statsData.get()) {
    changed |= ClampAll(s->ZombieKillCount, 0, MaxSavedCount);
    changed |= ClampAll(s->LevelWinDict, 0, MaxSavedCount);
    changed |= ClampAll(s->LevelLoseDict, 0, MaxSavedCount);
    // Lists indexed by level longer than any level id are damage too.
    for (std::vector<int>* list : {&s->LevelWinDict, &s->LevelLoseDict})
      if (list->size() > static_cast<std::size_t>(MaxSavedLevelID) + 1) {
        list->resize(static_cast<std::size_t>(MaxSavedLevelID) + 1);
        changed = true;
      }
  }
  if (c._starData) {
    std::vector<int>& stars = c._starData->Star;
    changed |= ClampAll(stars, 0, 3);
    if (stars.size() > static_cast<std::size_t>(MaxSavedLevelID)) {
      stars.resize(static_cast<std::size_t>(MaxSavedLevelID));
      changed = true;
    }
  }
  if (DailyData* d = c._dailyData.get()) {
    // A claim time that is no moment at all makes the reward due now.
    if (!std::isfinite(d->LastCollectedTime)) {
      d->LastCollectedTime = 0;
      changed = true;
    }
  }
  if (changed) Engine::Debug::LogWarning("The save held values only damage can produce; they were repaired");
}

}  // namespace MF::Save
