#pragma once
// The one component that owns the player's saved state. It loads the save file when it is
// created (or makes a new player), hands out the records in place, keeps the model of the level
// being played (never saved), and writes the whole state back when the app goes to the
// background.
#include <exception>
#include <memory>
#include <string>

#include "Scripts/Game/Level/LevelData.h"
#include "Scripts/SaveGame/DataContainer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace MF::Save {

class SaveGame : public Engine::Component {
 public:
  // The base name of the save file.
  static constexpr const char* MasterDataKey = "VID18uz";
  // The second version's record files, one per record, in the "Data" folder.
  static constexpr const char* GameDataKey = "DsnrsrR";
  static constexpr const char* PlayerDataKey = "d0lDEpy";
  static constexpr const char* StatsDataKey = "h7R8FK2";
  static constexpr const char* HeroDataKey = "p83lH4D";
  static constexpr const char* DailyDataKey = "Kyr63Ff";
  static constexpr const char* SettingsDataKey = "9dfBLl8";
  static constexpr const char* EnergyDataKey = "hdY8Ec4";
  static constexpr const char* TutorialDataKey = "mj80caP";
  static constexpr const char* NotifDataKey = "pmtRSm8";
  static constexpr const char* GeneralDataKey = "mxye)ds";
  static constexpr const char* StarDataKey = "doksmhn";
  static constexpr const char* LevelIdDataKey = "bD72Clm";

  // The live save game, or nullptr before the start scene has made it.
  static SaveGame* Instance() { return s_instance.get(); }

  // The records; a missing one is rebuilt (and reported) first. Change them in place; do not keep them across a load.
  Save::GameData& GameData();
  Save::PlayerData& PlayerData();
  Save::StatsData& StatsData();
  Save::HeroData& HeroData();
  Save::DailyData& DailyData();
  Save::SettingsData& SettingsData();
  Save::EnergyData& EnergyData();
  Save::TutorialData& TutorialData();
  Save::NotifData& NotifData();
  Save::GeneralData& GeneralData();
  Save::StarData& StarData();
  ::LevelIdData& LevelIdData();

  // Replace a record of the container.
  void SetGameData(std::shared_ptr<Save::GameData> record) { _dataContainer->_gameData = std::move(record); }
  void SetPlayerData(std::shared_ptr<Save::PlayerData> record) { _dataContainer->_playerData = std::move(record); }
  void SetStatsData(std::shared_ptr<Save::StatsData> record) { _dataContainer->_statsData = std::move(record); }
  void SetHeroData(std::shared_ptr<Save::HeroData> record) { _dataContainer->_heroData = std::move(record); }
  void SetDailyData(std::shared_ptr<Save::DailyData> record) { _dataContainer->_dailyData = std::move(record); }
  void SetSettingsData(std::shared_ptr<Save::SettingsData> record) {
    _dataContainer->_settingsData = std::move(record);
  }
  void SetEnergyData(std::shared_ptr<Save::EnergyData> record) { _dataContainer->_energyData = std::move(record); }
  void SetTutorialData(std::shared_ptr<Save::TutorialData> record) {
    _dataContainer->_tutorialData = std::move(record);
  }
  void SetNotifData(std::shared_ptr<Save::NotifData> record) { _dataContainer->_notifData = std::move(record); }
  void SetGeneralData(std::shared_ptr<Save::GeneralData> record) { _dataContainer->_generalData = std::move(record); }
  void SetStarData(std::shared_ptr<Save::StarData> record) { _dataContainer->_starData = std::move(record); }
  void SetLevelIdData(std::shared_ptr<::LevelIdData> record) { _dataContainer->_levelIdData = std::move(record); }

  // The level being played; built from its level file when none is held or the held one is not valid.
  std::shared_ptr<Level::LevelData> LevelData();
  // The level model as held, without building one (nullptr when none is held).
  std::shared_ptr<Level::LevelData> HeldLevelData() const { return _levelData; }
  // Keeps the given level model.
  void SetLevelData(std::shared_ptr<Level::LevelData> levelData) { _levelData = std::move(levelData); }

  // The container as held (for the codec, tools and tests).
  const DataContainer& Container() const { return *_dataContainer; }

  // True once the app has gone to the background in this run.
  bool IsAppPaused() const { return _isAppPaused; }
  // True once a lost level was continued in this run.
  bool IsLevelContinued() const { return _isLevelContinued; }
  void SetIsLevelContinued(bool value) { _isLevelContinued = value; }

  // Rebuilds every missing record with its defaults and reports what was missing.
  void FixGameData();
  // Loads the save file, or makes a new player, or carries an older save over.
  void Load();
  // Writes the whole state to the save file.
  void Save();
  // Writes the live instance's whole state now (nothing before there is one), after progress the
  // player must not lose to a crash or a killed process: a level's end, a reward, a purchase. The
  // saves on pause and on quit still follow.
  static void SaveProgress();
  // Brings the container's layout version up to the one this build writes.
  void CheckSaveVersion();
  // Makes a new player, then carries the oldest version's preferences over.
  void FirstTime();
  // Carries the oldest version's preferences over into the new player.
  void TransferData();
  // Builds the container from the second version's per-record files.
  void TransferData2();

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnDisable() override;

 private:
  // The record in the container, rebuilt first when it is missing.
  template <class T>
  T& Held(std::shared_ptr<T> DataContainer::*record);
  // Writes the file; sets _isDataSaved only when markSaved. Reports and swallows a failure.
  bool WriteSaveFile(bool markSaved);
  // The diagnostic of a failed load or save, headed by `step` ("Load" or "Save").
  std::string FailureText(const std::string& step, const std::exception& failure) const;
  void ReportFailure(const std::string& step, const std::exception& failure);
  // The level backup copied into GameData when GameData holds no level.
  void RestoreLevelFromBackup();
  // Moves the save file aside before anything can write over it, saying why; when it cannot be
  // moved, nothing is saved over it in this run.
  void KeepFileAside(const std::string& why);
  // Stops every save of this run, so that the file in place is never written over.
  void BlockSaving(const std::string& why);

  static inline Engine::Ref<SaveGame> s_instance;

  std::shared_ptr<DataContainer> _dataContainer = std::make_shared<DataContainer>();
  std::shared_ptr<Level::LevelData> _levelData = std::make_shared<Level::LevelData>();
  int _latestSaveVersion = 1;
  bool _isDataSaved = false;
  bool _isAppPaused = false;
  bool _isLevelContinued = false;
  // This copy became the live instance (a later copy removes itself and never saves).
  bool _isLiveInstance = false;
  // A new player was made: the preference that marks the first run is set after its first save.
  bool _isFirstRunMarkPending = false;
  // Why this run must not write the save file (a file in place that could not be kept aside or
  // opened); empty when it may.
  std::string _saveBlockedReason;
};

}  // namespace MF::Save
