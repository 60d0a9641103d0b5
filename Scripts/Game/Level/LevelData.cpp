/*
 * Holds the parts of the level model that need the board services: goal progress feeds the score,
 * and the validity check consults the level-test switch. It also builds the goals' diagnostic
 * text.
 */
#include "Scripts/Game/Level/LevelData.h"

#include "Scripts/Game/Grid/BoardServices.h"

using MF::Factory::BlockMakeType;
using MF::Factory::SlotMakeType;

namespace MF::Level {

std::string LevelData::GoalData::ToString() const {
  static constexpr const char* names[] = {"PopBlock", "CreateCombo", "PopObstacle", "KillZombie"};
  const int t = static_cast<int>(Type);
  // A type outside the four names is printed as its number.
  const std::string type = t >= 0 && t < 4 ? names[t] : std::to_string(t);
  return "Type: " + type + "\nCount: " + std::to_string(Count) + "\nProgress: " + std::to_string(Progress) + "\n";
}

void LevelData::GoalData::MakeProgress(int amount, bool increaseScore) {
  // An amount of 3 asks for 45 points and then adds 3 to the progress.
  if (increaseScore) BoardServices::IncreaseScore(amount * 15);
  Progress += amount;
}

bool LevelData::IsValid() const {
  if (LevelID < 0) return false;
  const Factory::GridMakeParams& grid = GridMakeParams;
  if (grid.Width <= 0 || grid.Height <= 0) return false;
  if (Goals.empty()) return false;
  if (Waves.empty() && !BoardServices::HexlingsLevelTest()) return false;
  // A description whose columns do not match its size is not a board (and is never indexed).
  if (grid.SlotColumns.size() != static_cast<size_t>(grid.Width)) return false;
  for (const auto& column : grid.SlotColumns) {
    if (column.SlotMakeParams.size() != static_cast<size_t>(grid.Height)) return false;
    // A cell counts as described once either its slot type or its block type is set; a single cell
    // with neither rejects the whole level.
    for (const auto& cell : column.SlotMakeParams)
      if (cell.Type == SlotMakeType::None && cell.BlockMakeParams.BlockType == BlockMakeType::None) return false;
  }
  return true;
}

}  // namespace MF::Level
