#include "Scripts/Game/Level/LevelGenerator.h"

namespace MF::Level {

std::shared_ptr<LevelData> LevelGenerator::GenerateLevel(int levelID) {
  (void)levelID;  // no level files are read yet
  return nullptr;
}

}  // namespace MF::Level
