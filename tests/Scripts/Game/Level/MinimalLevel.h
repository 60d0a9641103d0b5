#pragma once
// The smallest level the save game accepts as valid (one cell, a kill goal, one empty wave), for
// fixtures that need a level in the save game without reading one from a file.
#include <memory>

#include "Scripts/Game/Level/LevelData.h"

namespace MF::Test {

inline std::shared_ptr<Level::LevelData> MinimalLevel() {
  auto level = std::make_shared<Level::LevelData>();
  level->LevelID = 1;
  level->GridMakeParams = Factory::GridMakeParams(1, 1);
  level->GridMakeParams.At(0, 0).Type = Factory::SlotMakeType::Regular;
  auto kill = std::make_shared<Level::LevelData::ZombieGoalData>();
  kill->Type = Level::LevelData::GoalData::GoalType::KillZombie;
  level->Goals.push_back(kill);
  level->Waves.emplace_back();
  return level;
}

}  // namespace MF::Test
