// libFuzzer target for the level-file parser: any text must parse into a whole 7 x 7 level or be
// refused with a LevelFileError (never a crash, a hang, an out-of-bounds read or an escaped
// exception of another kind), and a parsed level must be internally consistent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "Scripts/Game/Level/LevelFileParser.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

std::vector<MF::Configuration::Zombies> Almanac() {
  std::vector<MF::Configuration::Zombies> zombies(16);
  for (int i = 0; i < 16; ++i) {
    zombies[i].ZombieId = i;
    zombies[i].Life = 100.0f + static_cast<float>(i);
  }
  return zombies;
}

using MF::Fuzz::Check;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace MF;
  static const std::vector<Configuration::Zombies> zombies = Almanac();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Level::ParsedLevel parsed;
  try {
    parsed = Level::LevelFileParser::Parse(text, 1, zombies);
  } catch (const Level::LevelFileError&) {
    return 0;
  }
  const Level::LevelData& level = *parsed.Level;
  const Factory::GridMakeParams& grid = level.GridMakeParams;
  Check(grid.Width == 7 && grid.Height == 7 && grid.SlotColumns.size() == 7);
  for (const auto& column : grid.SlotColumns) {
    Check(column.SlotMakeParams.size() == 7);
    for (const auto& cell : column.SlotMakeParams) Check(cell.Obstacles && cell.Obstacles->size() <= 2);
  }
  int zombieCount = 0;
  for (const auto& wave : level.Waves) {
    Check(wave.Zombies.size() == wave.ZombieMakeParams.size());
    for (std::size_t k = 0; k < wave.Zombies.size(); ++k) {
      const int kind = static_cast<int>(wave.Zombies[k]);
      Check(kind >= 1 && kind <= 16 && wave.ZombieMakeParams[k].Life == zombies[kind - 1].Life);
    }
    zombieCount += static_cast<int>(wave.Zombies.size());
  }
  Check(zombieCount <= Level::LevelFileParser::MaxZombiesPerLevel);
  Check(!level.Goals.empty() && level.Goals[0]->Type == Level::LevelData::GoalData::GoalType::KillZombie &&
        level.Goals[0]->Count == zombieCount);
  return 0;
}
