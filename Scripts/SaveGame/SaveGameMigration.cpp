// The carry-over of older saves into the container: a new player that takes over the oldest
// version's preferences, or the container built from the second version's per-record files.
//
// Both read what an earlier install left behind, so neither trusts it: a "max_level" that cannot
// be a level stops the carry-over before it changes anything, a damaged record file leaves only
// its own record missing while the other files are still carried over, and every such case ends
// in a failure that the load reports and repairs (rebuilding what is missing) rather than in a
// crash or a silent loss.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Scripts/SaveGame/FileManager.h"
#include "Scripts/SaveGame/OldStatsData.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/StringFormat.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/log/Debug.h"

namespace MF::Save {

namespace {

// No version of the game came near this many levels. A larger "max_level" is not a level
// reached, and it would also size the loss list the carry-over builds.
constexpr int MaxLegacyLevel = 100000;

// The oldest version kept ten heroes and nineteen zombie kinds in its preferences.
constexpr int LegacyHeroCount = 10;
constexpr int LegacyZombieKinds = 19;

int Pref(const std::string& key, int fallback) { return Engine::PlayerPrefs::GetInt(key, fallback); }

// The "seen" flag that the level reached marks: the first row whose level is reached.
struct SeenByLevel {
  int level;
  bool isBlock;  // a block kind, else an obstacle kind
  std::size_t index;
};
constexpr SeenByLevel SeenRows[] = {
    {202, false, 5}, {166, true, 9}, {102, false, 4}, {53, true, 7}, {41, true, 6},
    {37, false, 3},  {19, false, 1}, {13, false, 2},  {10, true, 5}, {6, true, 4},
};

// Lists carried over from an older layout may be shorter than this build indexes them; the
// missing tail takes the new player's values.
template <class T>
void PadToDefaults(std::vector<T>& values, const std::vector<T>& defaults) {
  for (std::size_t i = values.size(); i < defaults.size(); ++i) values.push_back(defaults[i]);
}

void PadToDefaults(Save::StatsData& stats) {
  const Save::StatsData fresh;
  PadToDefaults(stats.ZombieKillCount, fresh.ZombieKillCount);
  PadToDefaults(stats.IsZombieEncountered, fresh.IsZombieEncountered);
  PadToDefaults(stats.IsBlockSeen, fresh.IsBlockSeen);
  PadToDefaults(stats.IsObstacleSeen, fresh.IsObstacleSeen);
}

// One record file; a damaged one leaves the record missing and is noted for the report.
template <class T>
std::shared_ptr<T> LoadRecord(const char* fileKey, std::vector<std::string>& damaged) {
  try {
    return FileManager::Load<T>(fileKey);
  } catch (const std::exception& failure) {
    damaged.emplace_back(failure.what());
    return nullptr;
  }
}

// The failure that ends the carry-over: why it stopped, and every damaged file.
std::runtime_error MigrationFailure(const std::string& reason, const std::vector<std::string>& damaged) {
  std::string message = "TransferData2: " + reason;
  bool separate = !reason.empty();
  for (const std::string& file : damaged) {
    if (separate) message += "; ";
    message += file;
    separate = true;
  }
  return std::runtime_error(message);
}

}  // namespace

void SaveGame::FirstTime() {
  Engine::Debug::Log("FirstTime");
  _dataContainer = DataContainer::MakeNew(_latestSaveVersion);
  _dataContainer->_generalData->IsDataTransferred2 = true;
  // The preference "FirstTime" is set by the first save that succeeds, not before it: a run
  // killed in between then makes the new player and carries the old progress over again.
  _isFirstRunMarkPending = true;
  // Written at once: a first run that ends before it ever goes to the background must not lose
  // the new player or what it took over. It does not count as this run's save, so leaving the
  // game still writes the progress made. A carry-over that fails part-way is written too, so
  // that the next run does not carry it over again over this run's progress.
  try {
    TransferData();
  } catch (const std::exception&) {
    WriteSaveFile(false);
    throw;
  }
  WriteSaveFile(false);
}

void SaveGame::TransferData() {
  const int maxLevel = Pref("max_level", 1);
  if (maxLevel < 2) return;
  if (maxLevel > MaxLegacyLevel)
    throw std::runtime_error(Engine::Format("TransferData: \"max_level\" {0} is not a level of the game", maxLevel));
  Engine::Debug::Log("transfer");
  GeneralData().IsDataTransferred = true;

  // Both level fields of both records take the level reached, as a rebuild does: a
  // CurrentLevelID left at 1 would have the menu and the map treat level 1 as the highest one.
  Save::GameData& game = GameData();
  ::LevelIdData& backup = LevelIdData();
  game.LevelID = game.CurrentLevelID = maxLevel;
  backup.LevelID = backup.CurrentLevelID = maxLevel;

  Save::PlayerData& player = PlayerData();
  player.OpenedZombieChestCount =
      static_cast<int>((static_cast<std::int64_t>(Pref("claimed_chest_max_level", 1)) - 1) / 10);
  player.TotalStars = Pref("total_star", 1);
  player.RocketAmount = Pref("combo_start_count_0", 3);
  player.BigRocketAmount = Pref("combo_start_count_1", 3);
  player.MagnetAmount = Pref("combo_start_count_2", 3);
  player.Bullets = InfNumber(static_cast<double>(Pref("coins", 500)));
  player.Antidotes = InfNumber(static_cast<double>(Pref("diamonds", 500)));
  player.MapNumber = Pref("map", 0);

  Save::HeroData& heroes = HeroData();
  PadToDefaults(heroes.HeroLevels, Save::HeroData::DefaultHeroLevels());
  for (int i = 0; i < LegacyHeroCount; ++i) {
    const bool available = Pref(Engine::Format("available_hero_{0}", i), 0) == 1;
    const int level = Pref(Engine::Format("hero_level_{0}", i), 0);
    heroes.HeroLevels[static_cast<std::size_t>(i)] = available ? (level == 0 ? 1 : level) : 0;
  }
  heroes.SelectedHeroIndex = Pref("current_hero", 0);

  Save::TutorialData& tutorial = TutorialData();
  tutorial.IsTutorialCompleted = Pref("tutorial", 1) == 0;
  tutorial.IsNewHeroTutorialCompleted = game.LevelID >= 21 && Pref("new_hero_button", 1) == 0;
  tutorial.IsHeroTutorialCompleted = game.LevelID >= 5 && Pref("hero_button", 1) == 0;

  Save::EnergyData& energy = EnergyData();
  energy.Energy = Save::EnergyData::MaxEnergy;
  energy.EnergyFillTime = 0;
  energy.UnlimitedGiftGiven = Pref("unlimited_energy_gift", 1) == 1;
  energy.FreeEnergyRemainingTime = static_cast<double>(Pref("energy_hour", 0)) * 3600.0;

  Save::DailyData& daily = DailyData();
  daily.RewardCollected = false;
  daily.LastCollectedTime = 0;

  Save::SettingsData& settings = SettingsData();
  settings.MusicLevel = Pref("music_mute", 0) == 1 ? 0.0f : static_cast<float>(Pref("music_vol", 1));
  settings.SoundLevel = Pref("sound_mute", 0) == 1 ? 0.0f : static_cast<float>(Pref("sound_vol", 1));
  settings.IsNotificationsOn = Pref("notif", 0) == 1;
  settings.IsRated = Pref("rate", 0) == 1;

  Save::StatsData& stats = StatsData();
  PadToDefaults(stats);
  for (int kind = 1; kind <= LegacyZombieKinds; ++kind) {
    const int kills = Pref(Engine::Format("zombie_kill_{0}", kind), 0);
    const auto index = static_cast<std::size_t>(kind - 1);
    stats.ZombieKillCount[index] = kills;
    if (kills >= 1) stats.IsZombieEncountered[index] = true;
  }
  for (int level = 1; level <= game.LevelID; ++level) {
    const auto index = static_cast<std::size_t>(level);
    if (stats.LevelLoseDict.size() <= index) stats.LevelLoseDict.resize(index + 1, 0);
    stats.LevelLoseDict[index] = Pref(Engine::Format("lost_at_{0}", level), 0);
  }
  for (const SeenByLevel& row : SeenRows) {
    if (game.LevelID < row.level) continue;
    std::vector<bool>& flags = row.isBlock ? stats.IsBlockSeen : stats.IsObstacleSeen;
    if (row.index < flags.size()) flags[row.index] = true;
    break;
  }
}

void SaveGame::TransferData2() {
  Engine::Debug::Log("TransferData2");
  // Held from the start, so that every record read survives a carry-over that stops part-way.
  _dataContainer = std::make_shared<DataContainer>();
  DataContainer& c = *_dataContainer;
  c.SaveVersion = 0;

  std::vector<std::string> damaged;
  c._gameData = LoadRecord<Save::GameData>(GameDataKey, damaged);
  c._playerData = LoadRecord<Save::PlayerData>(PlayerDataKey, damaged);
  c._statsData = LoadRecord<Save::StatsData>(StatsDataKey, damaged);
  c._heroData = LoadRecord<Save::HeroData>(HeroDataKey, damaged);
  c._dailyData = LoadRecord<Save::DailyData>(DailyDataKey, damaged);
  c._settingsData = LoadRecord<Save::SettingsData>(SettingsDataKey, damaged);
  c._energyData = LoadRecord<Save::EnergyData>(EnergyDataKey, damaged);
  c._tutorialData = LoadRecord<Save::TutorialData>(TutorialDataKey, damaged);
  c._notifData = LoadRecord<Save::NotifData>(NotifDataKey, damaged);
  c._generalData = LoadRecord<Save::GeneralData>(GeneralDataKey, damaged);
  c._starData = LoadRecord<Save::StarData>(StarDataKey, damaged);
  c._levelIdData = LoadRecord<::LevelIdData>(LevelIdDataKey, damaged);
  if (c._heroData) PadToDefaults(c._heroData->HeroLevels, Save::HeroData::DefaultHeroLevels());
  if (c._statsData) PadToDefaults(*c._statsData);

  // A carry-over that stops early still takes the level from the backup when the level record
  // holds none: the repair after the failure keeps a level record as it is, and level 0 is no
  // level to play.
  auto stop = [&](const std::string& reason) {
    if (c._gameData && c._levelIdData) RestoreLevelFromBackup();
    return MigrationFailure(reason, damaged);
  };

  // The statistics are needed in both their forms; without them the carry-over stops here and
  // the load's failure handling rebuilds every missing record.
  if (!c._statsData) throw stop("there is no statistics file to carry over");
  const auto oldStats = LoadRecord<OldStatsData>(StatsDataKey, damaged);
  if (!oldStats) throw stop("the statistics file could not be read as its older form");
  c._statsData->ConvertOldData(oldStats->IsBlockSeen, oldStats->IsObstacleSeen, oldStats->LevelLoseDict,
                               oldStats->LevelWinDict);
  PadToDefaults(*c._statsData);  // the converted seen flags may be short too

  if (!c._energyData) throw stop("there is no energy file to carry over");
  c._energyData->OnAppOpen();
  if (!c._starData) c._starData = std::make_shared<Save::StarData>();
  if (!c._levelIdData) c._levelIdData = std::make_shared<::LevelIdData>();
  if (!c._gameData) throw MigrationFailure("there is no level progress file to carry over", damaged);
  RestoreLevelFromBackup();
  if (!c._generalData) throw MigrationFailure("there is no general file to carry over", damaged);
  c._generalData->IsDataTransferred2 = true;

  // Everything else was carried over; the damaged files' records are rebuilt by the failure
  // handling, and the load reports them.
  if (!damaged.empty()) throw MigrationFailure("", damaged);

  // Written at once: a run that ends before it ever saves would otherwise start the next run
  // from the old files again and lose what it did meanwhile. Not this run's save either.
  WriteSaveFile(false);
}

}  // namespace MF::Save
