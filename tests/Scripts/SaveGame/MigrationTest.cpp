// The carry-over of older saves: the oldest version's preferences on a first run, the second
// version's record files when there is no usable save file, and the statistics conversion.
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "Scripts/SaveGame/FileManager.h"
#include "Scripts/SerializableDictionary/BlockTypeDict.h"
#include "Scripts/SerializableDictionary/IntDict.h"
#include "Scripts/SerializableDictionary/ObstacleTypeDict.h"
#include "engine/time/WallClock.h"
#include "tests/Scripts/SaveGame/SaveGameTestSupport.h"

namespace MF::Test {
namespace {

using Engine::PlayerPrefs;
using Save::FileManager;
using Save::SaveFile;
using Save::SaveGame;

// The seen flags that a new player starts with clear, and which of them are set now.
std::vector<std::size_t> SetAmongStartingClear(const std::vector<bool>& flags, const std::vector<bool>& fresh) {
  std::vector<std::size_t> set;
  for (std::size_t i = 0; i < flags.size() && i < fresh.size(); ++i)
    if (flags[i] && !fresh[i]) set.push_back(i);
  return set;
}

class MigrationTest : public SaveGameTest {
 protected:
  // A record file with this JSON text, scrambled as the second version wrote it.
  static void PlaceLegacyText(const std::string& filename, const std::string& text) {
    PlaceLegacyBytes(filename, FileManager::Encrypt(text));
  }
  static void PlaceLegacyBytes(const std::string& filename, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(FileManager::DataPath() + "/" + filename, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // The second version's statistics: twenty zombie kinds, and the seen flags and the level
  // counts as maps (the obstacle map from before the chain and the totem existed).
  static std::string SecondVersionStats() {
    return R"({"ZombieKillCount":[4,0,9,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2],)"
           R"("IsZombieEncountered":[true,false,true,false,false,false,false,false,false,false,)"
           R"(false,false,false,false,false,false,false,false,false,true],)"
           R"("IsBlockSeen":{"m_keys":[1,2,3,4,5,6,7,8,9],"m_values":[true,true,true,true,true,false,false,false,true]},)"
           R"("IsObstacleSeen":{"m_keys":[1,2,3],"m_values":[true,true,false]},)"
           R"("LevelLoseDict":{"m_keys":[1,2,3],"m_values":[2,0,5]},)"
           R"("LevelWinDict":{"m_keys":[1,2,3],"m_values":[1,1,1]}})";
  }

  // A whole second-version install: every file but the ones named in `skip`.
  void PlaceSecondVersion(const std::vector<std::string>& skip = {}) {
    auto placing = [&](const char* key) { return std::find(skip.begin(), skip.end(), key) == skip.end(); };
    Save::GameData game;
    game.LevelID = 0;  // the version kept the level in its backup only after a failed write
    game.WillMagnetBeUsed = true;
    if (placing(SaveGame::GameDataKey)) FileManager::Save(SaveGame::GameDataKey, game);
    Save::PlayerData player;
    player.Bullets = InfNumber(2750.0);
    player.TotalStars = 12;
    if (placing(SaveGame::PlayerDataKey)) FileManager::Save(SaveGame::PlayerDataKey, player);
    if (placing(SaveGame::StatsDataKey)) PlaceLegacyText(SaveGame::StatsDataKey, SecondVersionStats());
    // Six heroes only, as the version had.
    if (placing(SaveGame::HeroDataKey))
      PlaceLegacyText(SaveGame::HeroDataKey, R"({"SelectedHeroIndex":2,"HeroLevels":[3,0,5,0,0,0]})");
    Save::DailyData daily;
    daily.RewardCollected = true;
    if (placing(SaveGame::DailyDataKey)) FileManager::Save(SaveGame::DailyDataKey, daily);
    Save::SettingsData settings;
    settings.MusicLevel = 0.25f;
    if (placing(SaveGame::SettingsDataKey)) FileManager::Save(SaveGame::SettingsDataKey, settings);
    Save::EnergyData energy;
    energy.Energy = 2;
    energy.EnergyFillTime = 1000;
    energy.CloseTime = std::chrono::duration<double>(Engine::WallClock::UtcNow().time_since_epoch()).count() - 1500;
    if (placing(SaveGame::EnergyDataKey)) FileManager::Save(SaveGame::EnergyDataKey, energy);
    Save::TutorialData tutorial;
    tutorial.IsTutorialCompleted = true;
    if (placing(SaveGame::TutorialDataKey)) FileManager::Save(SaveGame::TutorialDataKey, tutorial);
    Save::NotifData notif;
    notif.EnergyNotifIds = {11, 12};
    if (placing(SaveGame::NotifDataKey)) FileManager::Save(SaveGame::NotifDataKey, notif);
    Save::GeneralData general;
    general.IsDataTransferred = true;
    if (placing(SaveGame::GeneralDataKey)) FileManager::Save(SaveGame::GeneralDataKey, general);
    Save::StarData stars;
    stars.Star = {3, 3, 2};
    if (placing(SaveGame::StarDataKey)) FileManager::Save(SaveGame::StarDataKey, stars);
    ::LevelIdData backup;
    backup.LevelID = 37;
    backup.CurrentLevelID = 40;
    if (placing(SaveGame::LevelIdDataKey)) FileManager::Save(SaveGame::LevelIdDataKey, backup);
  }
};

// ---- the oldest version's preferences ----

TEST_F(MigrationTest, ANewPlayerWithoutOldPreferencesKeepsTheDefaults) {
  for (int maxLevel : {0, 1, -5}) {
    SCOPED_TRACE(maxLevel);
    TestWorld world;
    tw.logs().Clear();
    if (maxLevel) PlayerPrefs::SetInt("max_level", maxLevel);
    PlayerPrefs::SetInt("coins", 9999);
    SaveGame* save = StartSaveGame();
    EXPECT_EQ(LinesEqualTo("FirstTime"), 1u);
    EXPECT_EQ(LinesEqualTo("transfer"), 0u);
    EXPECT_FALSE(save->GeneralData().IsDataTransferred);
    EXPECT_EQ(save->GameData().LevelID, 1);
    EXPECT_TRUE(save->PlayerData().Bullets == 500);
    EXPECT_EQ(save->StatsData().LevelLoseDict.size(), 0u);
  }
}

TEST_F(MigrationTest, TheOldestPreferencesAreCarriedOverAndWrittenAtOnce) {
  PlayerPrefs::SetInt("max_level", 45);
  PlayerPrefs::SetInt("coins", 1200);
  PlayerPrefs::SetInt("diamonds", 30);
  PlayerPrefs::SetInt("available_hero_2", 1);
  PlayerPrefs::SetInt("hero_level_2", 0);
  PlayerPrefs::SetInt("available_hero_4", 1);
  PlayerPrefs::SetInt("hero_level_4", 6);
  PlayerPrefs::SetInt("hero_level_5", 8);  // not available: not owned
  PlayerPrefs::SetInt("current_hero", 4);
  PlayerPrefs::SetInt("claimed_chest_max_level", 25);
  PlayerPrefs::SetInt("total_star", 14);
  PlayerPrefs::SetInt("combo_start_count_1", 0);
  PlayerPrefs::SetInt("map", 2);
  PlayerPrefs::SetInt("tutorial", 0);
  PlayerPrefs::SetInt("new_hero_button", 0);
  PlayerPrefs::SetInt("unlimited_energy_gift", 0);
  PlayerPrefs::SetInt("energy_hour", 2);
  PlayerPrefs::SetInt("sound_vol", 0);
  PlayerPrefs::SetInt("notif", 1);
  PlayerPrefs::SetInt("zombie_kill_3", 5);
  PlayerPrefs::SetInt("zombie_kill_19", 1);

  SaveGame* save = StartSaveGame();
  EXPECT_EQ(LinesEqualTo("transfer"), 1u);
  EXPECT_EQ(tw.logs().Count(Engine::LogType::Error), 0u);
  EXPECT_TRUE(save->GeneralData().IsDataTransferred);
  EXPECT_TRUE(save->GeneralData().IsDataTransferred2);

  // The level reached fills all four level fields.
  EXPECT_EQ(save->GameData().LevelID, 45);
  EXPECT_EQ(save->GameData().CurrentLevelID, 45);
  EXPECT_EQ(save->LevelIdData().LevelID, 45);
  EXPECT_EQ(save->LevelIdData().CurrentLevelID, 45);

  const Save::PlayerData& player = save->PlayerData();
  EXPECT_TRUE(player.Bullets == 1200);
  EXPECT_TRUE(player.Antidotes == 30);
  EXPECT_EQ(player.OpenedZombieChestCount, 2);
  EXPECT_EQ(player.TotalStars, 14);
  EXPECT_EQ(player.RocketAmount, 3);
  EXPECT_EQ(player.BigRocketAmount, 0);
  EXPECT_EQ(player.MapNumber, 2);

  EXPECT_EQ(save->HeroData().HeroLevels, (std::vector<int>{0, 0, 1, 0, 6, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(save->HeroData().SelectedHeroIndex, 4);

  EXPECT_TRUE(save->TutorialData().IsTutorialCompleted);
  EXPECT_TRUE(save->TutorialData().IsNewHeroTutorialCompleted);
  EXPECT_FALSE(save->TutorialData().IsHeroTutorialCompleted);  // "hero_button" is 1 by default

  EXPECT_EQ(save->EnergyData().Energy, 5);
  EXPECT_FALSE(save->EnergyData().UnlimitedGiftGiven);
  EXPECT_EQ(save->EnergyData().FreeEnergyRemainingTime, 7200);
  EXPECT_FLOAT_EQ(save->SettingsData().SoundLevel, 0);
  EXPECT_FLOAT_EQ(save->SettingsData().MusicLevel, 1);
  EXPECT_TRUE(save->SettingsData().IsNotificationsOn);
  EXPECT_FALSE(save->SettingsData().IsRated);

  const Save::StatsData& stats = save->StatsData();
  EXPECT_EQ(stats.ZombieKillCount[2], 5);
  EXPECT_TRUE(stats.IsZombieEncountered[2]);
  EXPECT_TRUE(stats.IsZombieEncountered[18]);
  EXPECT_FALSE(stats.IsZombieEncountered[3]);
  EXPECT_EQ(stats.LevelLoseDict.size(), 46u);
  // Of the flags that start clear, level 45 marks only the slime.
  const Save::StatsData fresh;
  EXPECT_EQ(SetAmongStartingClear(stats.IsBlockSeen, fresh.IsBlockSeen), std::vector<std::size_t>{6});
  EXPECT_TRUE(SetAmongStartingClear(stats.IsObstacleSeen, fresh.IsObstacleSeen).empty());

  // On disk before the run ever goes to the background.
  const auto file = ReadFile();
  EXPECT_EQ(file->_gameData->CurrentLevelID, 45);
  EXPECT_TRUE(file->_playerData->Bullets == 1200);
}

TEST_F(MigrationTest, LossesMutesAndTheSeenFlagOfEachLevel) {
  {
    SCOPED_TRACE("losses");
    TestWorld world;
    PlayerPrefs::SetInt("max_level", 5);
    PlayerPrefs::SetInt("lost_at_3", 4);
    PlayerPrefs::SetInt("lost_at_6", 9);  // beyond the level reached: not read
    PlayerPrefs::SetInt("music_mute", 1);
    PlayerPrefs::SetInt("music_vol", 1);
    SaveGame* save = StartSaveGame();
    EXPECT_EQ(save->StatsData().LevelLoseDict, (std::vector<int>{0, 0, 0, 4, 0, 0}));
    EXPECT_FLOAT_EQ(save->SettingsData().MusicLevel, 0);
    EXPECT_FLOAT_EQ(save->SettingsData().SoundLevel, 1);
    EXPECT_TRUE(save->TutorialData().IsHeroTutorialCompleted == false);
  }
  struct Case {
    int level;
    bool block;
    std::size_t index;  // the one flag set among those that start clear
  };
  const Case cases[] = {{202, false, 5}, {201, true, 9}, {166, true, 9}, {102, false, 4}, {53, true, 7},
                        {37, false, 3},  {19, false, 1}, {13, false, 2}, {10, true, 5},   {6, true, 4}};
  const Save::StatsData fresh;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    TestWorld world;
    PlayerPrefs::SetInt("max_level", c.level);
    SaveGame* save = StartSaveGame();
    const Save::StatsData& stats = save->StatsData();
    const auto blocks = SetAmongStartingClear(stats.IsBlockSeen, fresh.IsBlockSeen);
    const auto obstacles = SetAmongStartingClear(stats.IsObstacleSeen, fresh.IsObstacleSeen);
    EXPECT_EQ(c.block ? blocks : obstacles, std::vector<std::size_t>{c.index});
    EXPECT_TRUE((c.block ? obstacles : blocks).empty());
  }
  TestWorld world;
  PlayerPrefs::SetInt("max_level", 5);
  SaveGame* save = StartSaveGame();
  EXPECT_EQ(save->StatsData().IsBlockSeen, fresh.IsBlockSeen);
  EXPECT_EQ(save->StatsData().IsObstacleSeen, fresh.IsObstacleSeen);
}

// With both preferences at 0 the two hero tutorials count as done only from their levels on.
TEST_F(MigrationTest, TheHeroTutorialsAreDoneOnlyFromTheirLevels) {
  struct Case {
    int level;
    bool heroDone, newHeroDone;
  };
  const Case cases[] = {{4, false, false}, {5, true, false}, {20, true, false}, {21, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    TestWorld world;
    PlayerPrefs::SetInt("max_level", c.level);
    PlayerPrefs::SetInt("hero_button", 0);
    PlayerPrefs::SetInt("new_hero_button", 0);
    SaveGame* save = StartSaveGame();
    EXPECT_EQ(save->TutorialData().IsHeroTutorialCompleted, c.heroDone);
    EXPECT_EQ(save->TutorialData().IsNewHeroTutorialCompleted, c.newHeroDone);
  }
}

TEST_F(MigrationTest, HostilePreferencesNeitherCrashNorOverflow) {
  {
    SCOPED_TRACE("a level no game has");
    TestWorld world;
    tw.logs().Clear();
    PlayerPrefs::SetInt("max_level", INT_MAX);
    PlayerPrefs::SetInt("coins", 777);
    SaveGame* save = StartSaveGame();
    EXPECT_EQ(ErrorsStartingWith("Load\n"), 1u);
    EXPECT_TRUE(tw.logs().Contains("\"max_level\" 2147483647", Engine::LogType::Error));
    EXPECT_FALSE(save->GeneralData().IsDataTransferred);
    EXPECT_TRUE(save->PlayerData().Bullets == 500);
    EXPECT_EQ(save->StatsData().LevelLoseDict.size(), 0u);
    EXPECT_EQ(PlayerPrefs::GetInt("FirstTime", 0), 1);
  }
  TestWorld world;
  tw.logs().Clear();
  PlayerPrefs::SetInt("max_level", 3);
  PlayerPrefs::SetInt("claimed_chest_max_level", INT_MIN);
  PlayerPrefs::SetInt("energy_hour", INT_MAX);
  PlayerPrefs::SetInt("coins", INT_MIN);
  SaveGame* save = StartSaveGame();
  EXPECT_EQ(tw.logs().Count(Engine::LogType::Error), 0u);
  EXPECT_EQ(save->PlayerData().OpenedZombieChestCount, -214748364);
  EXPECT_EQ(save->EnergyData().FreeEnergyRemainingTime, 2147483647.0 * 3600);
  EXPECT_TRUE(save->PlayerData().Bullets == static_cast<float>(INT_MIN));
}

// ---- the second version's files ----

TEST_F(MigrationTest, TheSecondVersionIsCarriedOverAndWrittenAtOnce) {
  MarkNotFirstRun();
  PlaceSecondVersion();
  SaveGame* save = StartSaveGame();
  EXPECT_EQ(LinesEqualTo("TransferData2"), 1u);
  EXPECT_EQ(tw.logs().Count(Engine::LogType::Error), 0u);

  // The level came from the backup, since the level record held none.
  EXPECT_EQ(save->GameData().LevelID, 37);
  EXPECT_EQ(save->GameData().CurrentLevelID, 40);
  EXPECT_TRUE(save->GameData().WillMagnetBeUsed);
  EXPECT_TRUE(save->PlayerData().Bullets == 2750);
  EXPECT_EQ(save->PlayerData().TotalStars, 12);
  EXPECT_TRUE(save->DailyData().RewardCollected);
  EXPECT_FLOAT_EQ(save->SettingsData().MusicLevel, 0.25f);
  EXPECT_TRUE(save->TutorialData().IsTutorialCompleted);
  EXPECT_EQ(save->NotifData().EnergyNotifIds, (std::vector<int>{11, 12}));
  EXPECT_EQ(save->StarData().Star, (std::vector<int>{3, 3, 2}));
  EXPECT_TRUE(save->GeneralData().IsDataTransferred);
  EXPECT_TRUE(save->GeneralData().IsDataTransferred2);
  EXPECT_FALSE(save->GeneralData().SouldUserGroupSet);  // saves from before versions get no group
  EXPECT_EQ(save->Container().SaveVersion, 1);

  // The time away refilled one unit.
  EXPECT_EQ(save->EnergyData().Energy, 3);
  EXPECT_FLOAT_EQ(save->EnergyData().EnergyFillTime, 1300);

  // The shorter lists of the older layout are padded with the new player's values.
  const Save::HeroData& heroes = save->HeroData();
  EXPECT_EQ(heroes.HeroLevels, (std::vector<int>{3, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(heroes.SelectedHeroIndex, 2);
  const Save::StatsData& stats = save->StatsData();
  ASSERT_EQ(stats.ZombieKillCount.size(), 40u);
  ASSERT_EQ(stats.IsZombieEncountered.size(), 40u);
  EXPECT_EQ(stats.ZombieKillCount[2], 9);
  EXPECT_EQ(stats.ZombieKillCount[19], 2);
  EXPECT_EQ(stats.ZombieKillCount[39], 0);
  EXPECT_TRUE(stats.IsZombieEncountered[19]);
  EXPECT_FALSE(stats.IsZombieEncountered[20]);

  // The statistics' maps, converted.
  EXPECT_EQ(stats.IsBlockSeen, (std::vector<bool>{true, true, true, true, true, true, false, false, false, true}));
  EXPECT_EQ(stats.IsObstacleSeen, (std::vector<bool>{true, true, true, false, false, false}));
  EXPECT_EQ(stats.LevelLoseDict, (std::vector<int>{0, 2, 0, 5}));
  EXPECT_EQ(stats.LevelWinDict, (std::vector<int>{0, 1, 1, 1}));

  // Written before the run ever goes to the background or ends.
  ASSERT_TRUE(SaveFile::Exists());
  const auto file = ReadFile();
  EXPECT_TRUE(file->_generalData->IsDataTransferred2);
  EXPECT_EQ(file->_gameData->LevelID, 37);
  EXPECT_EQ(file->_statsData->LevelLoseDict, (std::vector<int>{0, 2, 0, 5}));

  // That write does not count as this run's save: leaving still writes the progress made.
  save->GameData().LevelID = 38;
  Engine::Object::Destroy(save->gameObject());
  tw.Step();
  EXPECT_EQ(ReadFile()->_gameData->LevelID, 38);
}

TEST_F(MigrationTest, WithoutTheStatisticsFileTheRecordsReadSoFarStay) {
  MarkNotFirstRun();
  PlaceSecondVersion({SaveGame::StatsDataKey, SaveGame::LevelIdDataKey});
  Save::GameData game;
  game.LevelID = 23;
  game.CurrentLevelID = 23;
  FileManager::Save(SaveGame::GameDataKey, game);

  SaveGame* save = StartSaveGame();
  EXPECT_EQ(ErrorsStartingWith("Load\n"), 1u);
  EXPECT_TRUE(tw.logs().Contains("ex: TransferData2: there is no statistics file", Engine::LogType::Error));
  EXPECT_EQ(ErrorsStartingWith("FixGameData"), 1u);
  EXPECT_TRUE(tw.logs().Contains("_statsData: False\n", Engine::LogType::Error));
  EXPECT_EQ(save->GameData().LevelID, 23);
  EXPECT_TRUE(save->PlayerData().Bullets == 2750);
  EXPECT_EQ(save->StarData().Star, (std::vector<int>{3, 3, 2}));
  EXPECT_EQ(save->StatsData().LevelLoseDict.size(), 0u);  // rebuilt
  EXPECT_TRUE(save->GeneralData().IsDataTransferred2);
  EXPECT_FALSE(SaveFile::Exists());  // a carry-over that stopped is not written as if whole
}

// Each record the carry-over needs stops it where it is needed; what was done before stays, the
// missing record is rebuilt, and nothing is written as if the carry-over were whole.
TEST_F(MigrationTest, EachNeededRecordStopsTheCarryOverWhereItIsNeeded) {
  struct Case {
    const char* missingKey;
    const char* reason;
    const char* rebuilt;  // the diagnostic line of the rebuilt record
    int energy;           // 3 once the time away was credited, 5 when rebuilt
    int levelId;
    bool wasTransferred;  // GeneralData as read, or rebuilt
  };
  const Case cases[] = {
      // Stops after the statistics were converted, before the time away is credited.
      {SaveGame::EnergyDataKey, "there is no energy file", "_energyData: False\n", 5, 37, true},
      // Stops after the time away; the level record is rebuilt from its backup.
      {SaveGame::GameDataKey, "there is no level progress file", "_gameData: False\n", 3, 37, true},
      // Stops at the last step; the level was already taken from the backup.
      {SaveGame::GeneralDataKey, "there is no general file", "_generalData: False\n", 3, 37, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missingKey);
    TestWorld world;
    tw.logs().Clear();
    MarkNotFirstRun();
    PlaceSecondVersion({c.missingKey});
    SaveGame* save = StartSaveGame();

    EXPECT_EQ(ErrorsStartingWith("Load\n"), 1u);
    EXPECT_TRUE(tw.logs().Contains(std::string("ex: TransferData2: ") + c.reason, Engine::LogType::Error));
    EXPECT_EQ(ErrorsStartingWith("FixGameData"), 1u);
    EXPECT_TRUE(tw.logs().Contains(c.rebuilt, Engine::LogType::Error));
    EXPECT_EQ(save->StatsData().LevelLoseDict, (std::vector<int>{0, 2, 0, 5}));  // converted before any stop
    EXPECT_EQ(save->EnergyData().Energy, c.energy);
    EXPECT_EQ(save->GameData().LevelID, c.levelId);
    EXPECT_EQ(save->GameData().CurrentLevelID, 40);
    EXPECT_TRUE(save->PlayerData().Bullets == 2750);
    EXPECT_EQ(save->StarData().Star, (std::vector<int>{3, 3, 2}));
    EXPECT_EQ(save->GeneralData().IsDataTransferred, c.wasTransferred);
    EXPECT_TRUE(save->GeneralData().IsDataTransferred2);
    EXPECT_FALSE(SaveFile::Exists());
  }
}

TEST_F(MigrationTest, ADamagedFileLosesOnlyItsOwnRecord) {
  struct Case {
    const char* name;
    const char* damagedKey;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {
      {"player, garbage", SaveGame::PlayerDataKey, {0x01, 0x7F, 0x00, 0x42}},
      {"player, plain JSON", SaveGame::PlayerDataKey, {'{', '}'}},
      {"general, cut short", SaveGame::GeneralDataKey, FileManager::Encrypt(R"({"IsDataTransferred":tr)")},
      {"statistics, an array", SaveGame::StatsDataKey, FileManager::Encrypt("[]")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    tw.logs().Clear();
    MarkNotFirstRun();
    PlaceSecondVersion();
    PlaceLegacyBytes(c.damagedKey, c.bytes);
    SaveGame* save = StartSaveGame();

    EXPECT_EQ(ErrorsStartingWith("Load\n"), 1u);
    EXPECT_TRUE(tw.logs().Contains(c.damagedKey, Engine::LogType::Error));
    EXPECT_EQ(ErrorsStartingWith("FixGameData"), 1u);
    EXPECT_TRUE(save->GeneralData().IsDataTransferred2);
    // What the other files hold was carried over.
    EXPECT_EQ(save->GameData().LevelID, 37);
    EXPECT_EQ(save->StarData().Star, (std::vector<int>{3, 3, 2}));
    EXPECT_EQ(save->HeroData().HeroLevels[2], 5);
    const bool playerDamaged = std::string(c.damagedKey) == SaveGame::PlayerDataKey;
    EXPECT_TRUE(save->PlayerData().Bullets == (playerDamaged ? 500 : 2750));
    const bool statsDamaged = std::string(c.damagedKey) == SaveGame::StatsDataKey;
    const std::vector<int> losses = statsDamaged ? std::vector<int>() : std::vector<int>({0, 2, 0, 5});
    EXPECT_EQ(save->StatsData().LevelLoseDict, losses);
    EXPECT_FALSE(SaveFile::Exists());

    // The next save keeps what was carried over.
    world.world().SendApplicationPause(true);
    EXPECT_EQ(ReadFile()->_gameData->LevelID, 37);
  }
}

TEST(StatsConversion, TheMapsBecomeListsWithTheirLeadingEntry) {
  Save::StatsData stats;
  stats.ZombieKillCount[5] = 3;
  Dictionary::IntDict lose;
  lose.Set(1, 2);
  lose.Set(2, 0);
  lose.Set(3, 5);
  Dictionary::IntDict win;
  win.Set(7, 1);  // keys are not looked at: only the order of the values
  Dictionary::BlockTypeDict blocks;
  blocks.Set(Factory::BlockMakeType::Slime, true);
  blocks.Set(Factory::BlockMakeType::Simple, false);
  Dictionary::ObstacleTypeDict obstacles;
  stats.ConvertOldData(blocks, obstacles, lose, win);
  EXPECT_EQ(stats.LevelLoseDict, (std::vector<int>{0, 2, 0, 5}));
  EXPECT_EQ(stats.LevelWinDict, (std::vector<int>{0, 1}));
  EXPECT_EQ(stats.IsBlockSeen, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(stats.IsObstacleSeen, (std::vector<bool>{true}));
  EXPECT_EQ(stats.ZombieKillCount[5], 3);
  EXPECT_EQ(stats.IsZombieEncountered, Save::StatsData::DefaultZombieEncountered());
}

}  // namespace
}  // namespace MF::Test
