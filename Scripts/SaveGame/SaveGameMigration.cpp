// The carry-over of older saves into the container. The new-player path is complete; reading the
// oldest version's preferences and the second version's per-record files comes with the legacy
// file reader, so for now both find nothing to carry over.
#include <memory>
#include <stdexcept>

#include "Scripts/SaveGame/SaveGame.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/log/Debug.h"

namespace MF::Save {

namespace {

// The second version's record files are not read yet: every record reads as missing.
template <class T>
std::shared_ptr<T> LoadLegacyRecord(const char* fileKey) {
  (void)fileKey;
  return nullptr;
}

}  // namespace

void SaveGame::FirstTime() {
  Engine::Debug::Log("FirstTime");
  _dataContainer = DataContainer::MakeNew(_latestSaveVersion);
  _dataContainer->_generalData->IsDataTransferred2 = true;
  Engine::PlayerPrefs::SetInt("FirstTime", 1);
  Engine::PlayerPrefs::Save();
  TransferData();
  // Written at once: a first run that ends before it ever goes to the background must not lose
  // the new player (the next run would find no file and report a false load failure). It does
  // not count as this run's save, so leaving the game still writes the progress made.
  WriteSaveFile(false);
}

void SaveGame::TransferData() {
  // Nothing to carry over yet: the oldest version's preferences are not read, so the new
  // player keeps its defaults, as a player without an older install does.
}

void SaveGame::TransferData2() {
  Engine::Debug::Log("TransferData2");
  auto container = std::make_shared<DataContainer>();
  container->SaveVersion = 0;
  container->_gameData = LoadLegacyRecord<Save::GameData>("DsnrsrR");
  container->_playerData = LoadLegacyRecord<Save::PlayerData>("d0lDEpy");
  container->_statsData = LoadLegacyRecord<Save::StatsData>("h7R8FK2");
  container->_heroData = LoadLegacyRecord<Save::HeroData>("p83lH4D");
  container->_dailyData = LoadLegacyRecord<Save::DailyData>("Kyr63Ff");
  container->_settingsData = LoadLegacyRecord<Save::SettingsData>("9dfBLl8");
  container->_energyData = LoadLegacyRecord<Save::EnergyData>("hdY8Ec4");
  container->_tutorialData = LoadLegacyRecord<Save::TutorialData>("mj80caP");
  container->_notifData = LoadLegacyRecord<Save::NotifData>("pmtRSm8");
  container->_generalData = LoadLegacyRecord<Save::GeneralData>("mxye)ds");
  container->_starData = LoadLegacyRecord<Save::StarData>("doksmhn");
  container->_levelIdData = LoadLegacyRecord<::LevelIdData>("bD72Clm");
  _dataContainer = container;

  // The statistics are needed in both their forms; without the file the carry-over stops here
  // and the load's failure handling rebuilds every missing record.
  if (!container->_statsData) throw std::runtime_error("TransferData2: there is no statistics file to carry over");

  if (!container->_energyData) throw std::runtime_error("TransferData2: there is no energy file to carry over");
  container->_energyData->OnAppOpen();
  if (!container->_starData) container->_starData = std::make_shared<Save::StarData>();
  if (!container->_levelIdData) container->_levelIdData = std::make_shared<::LevelIdData>();
  if (!container->_gameData) throw std::runtime_error("TransferData2: there is no level progress file to carry over");
  RestoreLevelFromBackup();
  if (!container->_generalData) throw std::runtime_error("TransferData2: there is no general file to carry over");
  container->_generalData->IsDataTransferred2 = true;
}

}  // namespace MF::Save
