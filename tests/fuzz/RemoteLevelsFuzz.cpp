// libFuzzer target for the remote test levels: any text must read into a list of records or be
// refused with a TestLevelListError, and every record must build into a whole 7 x 7 level or be
// refused with a TestLevelError (never a crash, a hang, an out-of-bounds access or an escaped
// exception of another kind). A built level must keep within the caps.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "Scripts/Game/Level/LevelGenerator.h"
#include "Scripts/Game/Level/TestLevel.h"
#include "Scripts/Game/Level/TestLevelError.h"
#include "Scripts/Game/Level/TestLevelReader.h"
#include "engine/log/Debug.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// Records for Z1 to Z9 only, so that kinds without a record are met too.
std::vector<MF::Configuration::Zombies> Almanac() {
  std::vector<MF::Configuration::Zombies> zombies(9);
  for (int i = 0; i < 9; ++i) zombies[i].Life = 100.0f + static_cast<float>(i);
  return zombies;
}

using MF::Fuzz::Check;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace MF;
  using Level::LevelGenerator;
  static const std::vector<Configuration::Zombies> zombies = Almanac();
  static const bool quiet = (Engine::Debug::SetConsoleOutput(false), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::shared_ptr<TestLevel>> records;
  try {
    records = Level::TestLevelReader::Parse(text);
  } catch (const Level::TestLevelListError&) {
    return 0;
  }
  Check(records.size() <= Level::TestLevelReader::MaxLevels);
  for (const auto& record : records) {
    Check(record != nullptr);
    std::shared_ptr<Level::LevelData> level;
    try {
      level = LevelGenerator::BuildTestLevel(*record, 1, zombies, {});
    } catch (const Level::TestLevelError&) {
      continue;
    }
    const Factory::GridMakeParams& grid = level->GridMakeParams;
    Check(grid.Width == 7 && grid.Height == 7 && grid.SlotColumns.size() == 7);
    for (const auto& column : grid.SlotColumns) {
      Check(column.SlotMakeParams.size() == 7);
      for (const auto& cell : column.SlotMakeParams) {
        int branches = 0;
        if (cell.Obstacles)
          for (auto o : *cell.Obstacles) branches += o == Kinds::Obstacle::Branch;
        Check(branches <= 1);
      }
    }
    Check(level->Waves.size() <= static_cast<std::size_t>(LevelGenerator::MaxTestLevelZombies));
    for (const auto& wave : level->Waves) {
      Check(wave.Zombies.size() == 1 && wave.ZombieMakeParams.size() == 1);
      const int kind = static_cast<int>(wave.Zombies[0]);
      Check(kind >= 1 && kind <= static_cast<int>(zombies.size()));
    }
    Check(level->Goals.size() <= static_cast<std::size_t>(LevelGenerator::MaxTestLevelGoals) + 1);
    Check(level->RemainingMoves >= 0 && level->RemainingMoves <= LevelGenerator::MaxTestLevelMoves);
  }
  return 0;
}
