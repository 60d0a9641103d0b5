#pragma once
// Builds level models from the shipped level files. It reads nothing yet and builds no level.
#include <memory>

#include "Scripts/Game/Level/LevelData.h"

namespace MF::Level {

class LevelGenerator {
 public:
  // The model of a level, or nullptr when it cannot be built (always, for now).
  static std::shared_ptr<LevelData> GenerateLevel(int levelID);
};

}  // namespace MF::Level
