// The play button, the currency counters and the settings button.
#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/Energy/EnergyPopUp.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/Menus/PopUps/PopUp.h"
#include "Scripts/Menus/SceneLoading/SceneLoader.h"
#include "Scripts/Menus/Settings/SettingsController.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/StringFormat.h"

namespace MF {

namespace {
// Levels below this start at once; from it on the play popup offers the pre-level combos.
constexpr int kFirstPopUpLevel = 5;
// The same with the level-test switch on.
constexpr int kFirstPopUpLevelInLevelTest = 20;
}  // namespace

void MainMenuController::PlayClicked() {
  if (_swipeInAction || !_isHomeMenuOpen) return;
  auto* save = Save::SaveGame::Instance();
  if (!save) return;
  if (!save->EnergyData().HasEnoughEnergy()) {
    if (auto* energyPopUp = ReferencesMenu::EnergyPopUp()) energyPopUp->Open(true);
    return;
  }
  const int levelID = save->GameData().LevelID;
  auto features = Configs::FeatureConfiguration();
  const bool levelTest = features && features->HexlingsLevelTest;
  if (levelID < (levelTest ? kFirstPopUpLevelInLevelTest : kFirstPopUpLevel)) {
    SceneLoader::LoadGame();
    return;
  }
  if (auto* analytics = AnalyticsController::Instance())
    analytics->SendDesignEvent(Engine::Format("LevelPopUp:Level_{0}", levelID));
  if (!_playPopUp) return;
  _playPopUp->SetPlay();
  _playPopUp->Open();
}

void MainMenuController::MoneyClicked(int moneyType) {
  if (moneyType == 0 || moneyType == 1) ChangeMenu(MenuTypes::Shop);
}

void MainMenuController::SettingsClicked() {
  _anotherScrollInUse = true;
  if (_settingsController) _settingsController->OpenSettings();
}

void MainMenuController::CloseSettings() {
  _anotherScrollInUse = false;
  if (_settingsController) _settingsController->CloseSettings();
}

}  // namespace MF
