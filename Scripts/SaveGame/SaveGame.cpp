#include "Scripts/SaveGame/SaveGame.h"

#include <stdexcept>
#include <string_view>

#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Game/Level/LevelGenerator.h"
#include "Scripts/SaveGame/DamageRepair.h"
#include "Scripts/SaveGame/RecordFields.h"
#include "Scripts/SaveGame/SaveFile.h"
#include "Scripts/SaveGame/SaveFileCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/log/Debug.h"

namespace MF::Save {

namespace {

// A load step that needs a record the container does not hold.
template <class T>
T& Required(const std::shared_ptr<T>& record, const char* name) {
  if (!record) throw std::runtime_error(std::string("the container holds no ") + name);
  return *record;
}

std::string Line(std::string_view format, bool value) { return Engine::Format(format, value) + "\n"; }

// "<record member>: True" or "...: False".
std::string RecordLine(std::string_view name, bool present) { return Line(std::string(name) + ": {0}", present); }

}  // namespace

void SaveGame::Awake() {
  if (Instance()) {
    Object::Destroy(gameObject());
    return;
  }
  s_instance = this;
  _isLiveInstance = true;
  Object::DontDestroyOnLoad(gameObject());
  Load();
}

void SaveGame::OnApplicationPause(bool paused) {
  if (!paused || Instance() != this) return;
  _isAppPaused = true;
  Save();
}

void SaveGame::OnDisable() {
  // Only the live instance writes: a second copy that removes itself holds an empty container.
  if (_isLiveInstance && !_isDataSaved) Save();
}

// ---- record properties ----

template <class T>
T& SaveGame::Held(std::shared_ptr<T> DataContainer::*record) {
  if (!((*_dataContainer).*record)) FixGameData();
  return *((*_dataContainer).*record);
}

Save::GameData& SaveGame::GameData() { return Held(&DataContainer::_gameData); }
Save::PlayerData& SaveGame::PlayerData() { return Held(&DataContainer::_playerData); }
Save::StatsData& SaveGame::StatsData() { return Held(&DataContainer::_statsData); }
Save::HeroData& SaveGame::HeroData() { return Held(&DataContainer::_heroData); }
Save::DailyData& SaveGame::DailyData() { return Held(&DataContainer::_dailyData); }
Save::SettingsData& SaveGame::SettingsData() { return Held(&DataContainer::_settingsData); }
Save::EnergyData& SaveGame::EnergyData() { return Held(&DataContainer::_energyData); }
Save::TutorialData& SaveGame::TutorialData() { return Held(&DataContainer::_tutorialData); }
Save::NotifData& SaveGame::NotifData() { return Held(&DataContainer::_notifData); }
Save::GeneralData& SaveGame::GeneralData() { return Held(&DataContainer::_generalData); }
Save::StarData& SaveGame::StarData() { return Held(&DataContainer::_starData); }
::LevelIdData& SaveGame::LevelIdData() { return Held(&DataContainer::_levelIdData); }

std::shared_ptr<Level::LevelData> SaveGame::LevelData() {
  if (!_levelData || !_levelData->IsValid()) _levelData = Level::LevelGenerator::GenerateLevel(GameData().LevelID);
  return _levelData;
}

// ---- repair ----

void SaveGame::FixGameData() {
  DataContainer& c = *_dataContainer;
  std::string text = "FixGameData\n";
  text += Line("_dataContainer: {0}", true);
  // The level records and the level model lead; the other records follow in container order.
  text += Line("_gameData: {0}", c._gameData != nullptr);
  text += Line("_levelIdData: {0}", c._levelIdData != nullptr);
  text += Line("_levelData: {0}", _levelData != nullptr);
  VisitRecords(
      [&](std::string_view name, const auto& record) {
        if (name != "_gameData" && name != "_levelIdData") text += RecordLine(name, record != nullptr);
      },
      c);
  if (c._levelIdData) {
    text += Engine::Format("_levelIdData_LevelID: {0}\n", c._levelIdData->LevelID);
    text += Engine::Format("_levelIdData_CurrentLevelID: {0}\n", c._levelIdData->CurrentLevelID);
  } else {
    text += "_levelIdData_LevelID: NULL\n_levelIdData_CurrentLevelID: NULL\n";
  }
  if (c._gameData) {
    text += Engine::Format("before_LevelID: {0}\n", c._gameData->LevelID);
    text += Engine::Format("before_CurrentLevelID: {0}\n", c._gameData->CurrentLevelID);
  } else {
    text += "before_LevelID: NULL\nbefore_CurrentLevelID: NULL\n";
  }

  if (!c._gameData) {
    c._gameData = std::make_shared<Save::GameData>();
    if (c._levelIdData) {
      c._gameData->LevelID = c._levelIdData->LevelID;
      c._gameData->CurrentLevelID = c._levelIdData->CurrentLevelID;
    } else {
      c._levelIdData = std::make_shared<::LevelIdData>();
      const int maxLevel = Engine::PlayerPrefs::GetInt("max_level", 1);
      const int level = maxLevel >= 2 ? maxLevel : 1;
      c._gameData->LevelID = c._gameData->CurrentLevelID = level;
      c._levelIdData->LevelID = c._levelIdData->CurrentLevelID = level;
      if (_levelData) _levelData->LevelID = level;
    }
  }
  // Every other missing record, in container order (the level backup last), with its defaults.
  c.AddMissingRecords();
  c._generalData->IsDataTransferred2 = true;
  c._generalData->SouldUserGroupSet = false;

  text += Engine::Format("after_LevelID: {0}\n", c._gameData->LevelID);
  text += Engine::Format("after_CurrentLevelID: {0}\n", c._gameData->CurrentLevelID);

  Engine::Debug::LogError(text);
  Report(text, std::runtime_error("FixGameData"));
}

// ---- load ----

void SaveGame::Load() {
  Engine::Debug::Log("Load savegame");
  // A save killed mid-write leaves its temporary file; the save file itself is whole.
  if (SaveFile::RemoveLeftover()) Engine::Debug::Log("Removed the temporary file of an unfinished save");
  bool readingFile = false;
  try {
    if (Engine::PlayerPrefs::GetInt("FirstTime", 0) == 0) {
      if (!SaveFile::Exists()) {
        FirstTime();
        return;
      }
      if (!Engine::PlayerPrefs::IsDamaged()) {
        // A leftover file is not this player's, but it is kept aside rather than replaced unseen.
        KeepFileAside("a save file was there when a new player was made");
        FirstTime();
        return;
      }
      // The preferences are damaged, so the missing mark says nothing, while a save file says
      // this installation has made a player: that player is loaded, and the mark is written again.
      Engine::Debug::LogWarning("The preference file is damaged; the save file there is loaded");
      Engine::PlayerPrefs::SetInt("FirstTime", 1);
      Engine::PlayerPrefs::Save();
    }
    SaveFile::EnsureFolder();
    if (SaveFile::Exists()) {
      readingFile = true;
      std::shared_ptr<DataContainer> container = SaveFileCodec::Read(SaveFile::ReadAll());
      if (container) {
        if (!container->_generalData) throw SaveFileCodecError("the save file holds no GeneralData");
        if (container->_generalData->IsDataTransferred2) {
          _dataContainer = std::move(container);
          Required(_dataContainer->_energyData, "EnergyData").OnAppOpen();
          if (!_dataContainer->_starData) _dataContainer->_starData = std::make_shared<Save::StarData>();
          if (!_dataContainer->_levelIdData) _dataContainer->_levelIdData = std::make_shared<::LevelIdData>();
          RestoreLevelFromBackup();
          RepairDamagedValues(*_dataContainer);
          readingFile = false;
          CheckSaveVersion();
          return;
        }
      }
      // An older layout whose records are not complete: its content is not used. Every build
      // that writes this file marks it complete, so such a file is damaged: it is kept, since
      // the carry-over that follows (or its failure) would write over it.
      readingFile = false;
      KeepFileAside("the save file is not marked complete");
    }
    TransferData2();
    RepairDamagedValues(*_dataContainer);
    CheckSaveVersion();
  } catch (const std::exception& failure) {
    if (readingFile) {
      if (dynamic_cast<const SaveFileAccessError*>(&failure))
        BlockSaving("the save file cannot be opened and is left in place");
      else KeepFileAside("the save file could not be loaded");
    }
    ReportFailure("Load", failure);
    FixGameData();
  }
}

void SaveGame::KeepFileAside(const std::string& why) {
  try {
    const std::string keptAs = SaveFile::KeepAside();
    Engine::Debug::LogWarning(why + "; it was kept as " + keptAs);
  } catch (const SaveFileError& failure) {
    BlockSaving(why + ", and " + failure.what());
  }
}

void SaveGame::BlockSaving(const std::string& why) {
  _saveBlockedReason = why;
  Engine::Debug::LogError(why + "; nothing is saved over it in this run");
}

void SaveGame::RestoreLevelFromBackup() {
  Save::GameData& game = Required(_dataContainer->_gameData, "GameData");
  if (game.LevelID > 0) return;
  const ::LevelIdData& backup = Required(_dataContainer->_levelIdData, "LevelIdData");
  game.LevelID = backup.LevelID;
  game.CurrentLevelID = backup.CurrentLevelID;
  if (_levelData) _levelData->LevelID = game.LevelID;
}

void SaveGame::CheckSaveVersion() {
  if (_dataContainer->SaveVersion > _latestSaveVersion) return;
  if (_dataContainer->SaveVersion == 0) GeneralData().SouldUserGroupSet = false;
  _dataContainer->SaveVersion = _latestSaveVersion;
}

// ---- save ----

void SaveGame::Save() { WriteSaveFile(true); }

// Not counted as the run's save: the one made when the component goes away must still come.
void SaveGame::SaveProgress() {
  if (SaveGame* live = Instance()) live->WriteSaveFile(false);
}

bool SaveGame::WriteSaveFile(bool markSaved) {
  Engine::Debug::Log("Save savegame");
  if (!_saveBlockedReason.empty()) {
    Engine::Debug::LogWarning("Save skipped: " + _saveBlockedReason);
    return false;
  }
  try {
    SaveFile::EnsureFolder();
    if (_dataContainer && _dataContainer->_energyData) _dataContainer->_energyData->OnAppClose();
    SaveFile::WriteAll(SaveFileCodec::Write(*_dataContainer));
    if (markSaved) _isDataSaved = true;
    if (_isFirstRunMarkPending) {
      // Only now that the new player is on disk: a mark without a save would have the next run
      // skip the first run and lose what it carried over.
      _isFirstRunMarkPending = false;
      Engine::PlayerPrefs::SetInt("FirstTime", 1);
      Engine::PlayerPrefs::Save();
    }
    return true;
  } catch (const std::exception& failure) {
    ReportFailure("Save", failure);
    return false;
  }
}

// ---- failures ----

std::string SaveGame::FailureText(const std::string& step, const std::exception& failure) const {
  std::string text = step + "\n";
  text += Engine::Format("FirstTime: {0}\n", Engine::PlayerPrefs::GetInt("FirstTime", 0));
  text += Engine::Format("_latestSaveVersion: {0}\n", _latestSaveVersion);
  text += Line("_dataContainer: {0}", _dataContainer != nullptr);
  if (_dataContainer) {
    const DataContainer& c = *_dataContainer;
    text += Engine::Format("SaveVersion: {0}\n", c.SaveVersion);
    // The records in container order, the level model after the level record.
    VisitRecords(
        [&](std::string_view name, const auto& record) {
          text += RecordLine(name, record != nullptr);
          if (name == "_gameData") text += Line("_levelData: {0}", _levelData != nullptr);
        },
        c);
    if (c._generalData) text += Line("IsDataTransferred: {0}", c._generalData->IsDataTransferred);
  }
  // C++ exceptions carry no stack trace; the message names the failing step.
  text += std::string("ex: ") + failure.what() + "\n";
  return text;
}

void SaveGame::ReportFailure(const std::string& step, const std::exception& failure) {
  const std::string text = FailureText(step, failure);
  Engine::Debug::LogError(text);
  Report(text, failure, AfterReport::ClearBreadcrumb);
}

}  // namespace MF::Save
