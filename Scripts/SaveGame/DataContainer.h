#pragma once
// The whole saved state: the layout version and the twelve records, in the order the save
// file carries them. Any record may be missing (a file or an older layout without it); the
// save game's record properties rebuild what is missing. The record members keep the names
// they have in the save file.
#include <memory>

#include "Scripts/SaveGame/DailyData.h"
#include "Scripts/SaveGame/EnergyData.h"
#include "Scripts/SaveGame/GameData.h"
#include "Scripts/SaveGame/GeneralData.h"
#include "Scripts/SaveGame/HeroData.h"
#include "Scripts/SaveGame/LevelIdData.h"
#include "Scripts/SaveGame/NotifData.h"
#include "Scripts/SaveGame/PlayerData.h"
#include "Scripts/SaveGame/SettingsData.h"
#include "Scripts/SaveGame/StarData.h"
#include "Scripts/SaveGame/StatsData.h"
#include "Scripts/SaveGame/TutorialData.h"

namespace MF::Save {

class DataContainer {
 public:
  // The version of the layout: 0 in containers written before versions existed.
  int SaveVersion = 0;
  std::shared_ptr<Save::GameData> _gameData;
  std::shared_ptr<Save::PlayerData> _playerData;
  std::shared_ptr<Save::StatsData> _statsData;
  std::shared_ptr<Save::HeroData> _heroData;
  std::shared_ptr<Save::DailyData> _dailyData;
  std::shared_ptr<Save::SettingsData> _settingsData;
  std::shared_ptr<Save::EnergyData> _energyData;
  std::shared_ptr<Save::TutorialData> _tutorialData;
  std::shared_ptr<Save::NotifData> _notifData;
  std::shared_ptr<Save::GeneralData> _generalData;
  std::shared_ptr<Save::StarData> _starData;
  std::shared_ptr<::LevelIdData> _levelIdData;

  // A container with every record at its defaults.
  static std::shared_ptr<DataContainer> MakeNew(int saveVersion);
  // Gives every missing record its defaults, in container order.
  void AddMissingRecords();
};

}  // namespace MF::Save
