#include "Scripts/SaveGame/DataContainer.h"

namespace MF::Save {

std::shared_ptr<DataContainer> DataContainer::MakeNew(int saveVersion) {
  auto container = std::make_shared<DataContainer>();
  container->SaveVersion = saveVersion;
  container->_gameData = std::make_shared<Save::GameData>();
  container->_playerData = std::make_shared<Save::PlayerData>();
  container->_statsData = std::make_shared<Save::StatsData>();
  container->_heroData = std::make_shared<Save::HeroData>();
  container->_dailyData = std::make_shared<Save::DailyData>();
  container->_settingsData = std::make_shared<Save::SettingsData>();
  container->_energyData = std::make_shared<Save::EnergyData>();
  container->_tutorialData = std::make_shared<Save::TutorialData>();
  container->_notifData = std::make_shared<Save::NotifData>();
  container->_generalData = std::make_shared<Save::GeneralData>();
  container->_starData = std::make_shared<Save::StarData>();
  container->_levelIdData = std::make_shared<::LevelIdData>();
  return container;
}

}  // namespace MF::Save
