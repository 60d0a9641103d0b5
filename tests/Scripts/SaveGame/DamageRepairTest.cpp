// Values that only a damaged save can hold are brought back into range when the save loads, so
// that nothing computed from them overflows or reads outside a list; sound values load unchanged.
#include <climits>
#include <cmath>
#include <functional>
#include <limits>

#include "Scripts/SaveGame/DamageRepair.h"
#include "tests/Scripts/SaveGame/SaveGameTestSupport.h"

namespace MF::Test {
namespace {

using Save::DataContainer;
using Save::SaveGame;

TEST_F(SaveGameTest, ValuesOnlyDamageCanProduceAreRepairedOnLoad) {
  // A case edits a complete container before it is written to disk, and then checks the save game
  // loaded from that file. What it checks has therefore passed through the whole load and not just
  // a single repair function.
  struct Case {
    const char* name;
    std::function<void(DataContainer&)> damage;
    std::function<void(SaveGame&)> check;
  };
  const Case cases[] = {
      {"a zombie chest count whose next level overflows",
       [](DataContainer& c) {
         c._gameData->LevelID = 37;
         c._playerData->OpenedZombieChestCount = INT_MAX;
       },
       [](SaveGame& s) {
         // Three chests were due by level 37; the next one asks for level 40.
         EXPECT_EQ(s.PlayerData().OpenedZombieChestCount, 3);
       }},
      {"a negative zombie chest count", [](DataContainer& c) { c._playerData->OpenedZombieChestCount = INT_MIN; },
       [](SaveGame& s) { EXPECT_EQ(s.PlayerData().OpenedZombieChestCount, 0); }},
      {"a sound zombie chest count",
       [](DataContainer& c) {
         c._gameData->LevelID = 37;
         // Fewer chests opened than the three due by level 37 is a normal backlog, so the repair
         // must not raise it.
         c._playerData->OpenedZombieChestCount = 2;
       },
       [](SaveGame& s) { EXPECT_EQ(s.PlayerData().OpenedZombieChestCount, 2); }},
      {"stars and stocks at the int limits",
       [](DataContainer& c) {
         // Both directions are covered: counts above the limit drop to MaxSavedCount, and a
         // negative stock rises to 0.
         c._playerData->TotalStars = INT_MAX;
         c._playerData->RocketAmount = INT_MIN;
         c._playerData->MagnetAmount = INT_MAX;
       },
       [](SaveGame& s) {
         EXPECT_EQ(s.PlayerData().TotalStars, Save::MaxSavedCount);
         EXPECT_EQ(s.PlayerData().RocketAmount, 0);
         EXPECT_EQ(s.PlayerData().MagnetAmount, Save::MaxSavedCount);
       }},
      {"a level id that would grow the statistics to gigabytes",
       [](DataContainer& c) { c._gameData->LevelID = c._levelIdData->LevelID = INT_MAX; },
       [](SaveGame& s) {
         // The level id is held in two records, so both are damaged and each must come back within
         // the limit.
         EXPECT_EQ(s.GameData().LevelID, Save::MaxSavedLevelID);
         EXPECT_EQ(s.LevelIdData().LevelID, Save::MaxSavedLevelID);
       }},
      {"a selected hero outside the heroes",
       [](DataContainer& c) {
         c._heroData->SelectedHeroIndex = -4;
         c._heroData->HeroLevels[2] = -1;
       },
       [](SaveGame& s) {
         // An index below the list falls back to the first hero, while the next case shows that
         // one past the end falls back to the last.
         EXPECT_EQ(s.HeroData().SelectedHeroIndex, 0);
         EXPECT_EQ(s.HeroData().HeroLevels[2], 0);
       }},
      {"a selected hero past the last", [](DataContainer& c) { c._heroData->SelectedHeroIndex = 1000; },
       [](SaveGame& s) { EXPECT_EQ(s.HeroData().SelectedHeroIndex, Save::HeroData::HeroCount - 1); }},
      {"a star entry above three and a negative kill count",
       [](DataContainer& c) {
         c._starData->Star = {3, 99, -2};
         c._statsData->ZombieKillCount[0] = INT_MIN;
       },
       [](SaveGame& s) {
         // Entries are clamped one by one: the sound 3 stays, 99 drops to 3 and -2 rises to 0,
         // with the length of the list kept.
         EXPECT_EQ(s.StarData().Star, (std::vector<int>{3, 3, 0}));
         EXPECT_EQ(s.StatsData().ZombieKillCount[0], 0);
       }},
      {"a claim time that is no moment",
       [](DataContainer& c) { c._dailyData->LastCollectedTime = std::numeric_limits<double>::quiet_NaN(); },
       [](SaveGame& s) { EXPECT_EQ(s.DailyData().LastCollectedTime, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own world, so that nothing from the previous load can answer for this
    // one.
    TestWorld world;
    // Done before the save game starts, so that the start counts as a later run with a file to
    // load.
    MarkNotFirstRun();
    auto container = Complete();
    c.damage(*container);
    // The file has to be in place before StartSaveGame, which reads it.
    PlaceFile(*container);
    SaveGame* save = StartSaveGame();
    c.check(*save);
    // A repaired value is no failed load: the save is accepted without an error in the log.
    EXPECT_EQ(ErrorsStartingWith("Load\n"), 0u);
  }
}

}  // namespace
}  // namespace MF::Test
