#include "Scripts/Menus/Map/MapLevel.h"

#include <algorithm>

#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/Energy/EnergyPopUp.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/Menus/PopUps/PopUp.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/core/StringFormat.h"

namespace MF {

namespace {

// A passed level without a star record counts as passed with every star.
constexpr int kStarsOfUnrecordedLevel = 3;

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// The stars recorded for a level, or 0 without a record.
int RecordedStars(const Save::StarData& stars, int id) {
  if (id < 1 || id > static_cast<int>(stars.Star.size())) return 0;
  return stars.Star[static_cast<size_t>(id - 1)];
}

// The home screen's play label follows the level that play would start.
void ShowLevelOnPlayButton(int levelID) {
  MainMenuController* menu = ReferencesMenu::MainMenuController();
  if (!menu || !menu->_playButtonText) return;
  menu->_playButtonText->text = Engine::Format("{0} {1}", Localization::Upper("level"), levelID);
}

}  // namespace

void MapLevel::OpenLevel() {
  RunGuarded(
      "MapLevel | OpenLevel", [this] { DrawLevel(); }, GuardLog::LogError);
}

void MapLevel::OnLevelClicked() {
  RunGuarded(
      "MapLevel | OnLevelClicked", [this] { ChooseLevel(); }, GuardLog::LogError);
}

void MapLevel::DrawLevel() {
  Save::SaveGame* save = Save::SaveGame::Instance();
  if (!save) return;
  if (id == save->GameData().CurrentLevelID) {
    SetActive(_selectedLevel, true);
    for (const auto& star : _emptyStars) SetActive(star, false);
    return;
  }
  SetActive(Path, true);
  SetActive(_selectedLevel, false);
  // Records missing below this level are filled too, so that the record's index stays the level.
  std::vector<int>& record = save->StarData().Star;
  while (static_cast<int>(record.size()) < id) record.push_back(kStarsOfUnrecordedLevel);
  for (const auto& star : _emptyStars) SetActive(star, true);
  const int stars = std::clamp(RecordedStars(save->StarData(), id), 0, static_cast<int>(_fullStars.size()));
  for (int j = 0; j < stars && j < static_cast<int>(_emptyStars.size()); ++j) {
    SetActive(_emptyStars[static_cast<size_t>(j)], false);
    SetActive(_fullStars[static_cast<size_t>(j)], true);
  }
}

void MapLevel::ChooseLevel() {
  Save::SaveGame* save = Save::SaveGame::Instance();
  if (!save) return;
  Save::GameData& game = save->GameData();
  // The highest level reached is never lowered, even after earlier choices left LevelID low.
  game.CurrentLevelID = std::max(game.CurrentLevelID, game.LevelID);
  game.LevelID = id;
  if (!save->EnergyData().HasEnoughEnergy()) {
    // The chosen level stays the one to play, so the home screen's label must name it.
    ShowLevelOnPlayButton(game.LevelID);
    if (auto* energyPopUp = ReferencesMenu::EnergyPopUp()) energyPopUp->Open(true);
    return;
  }
  if (auto* analytics = AnalyticsController::Instance())
    analytics->SendDesignEvent(Engine::Format("LevelPopUp:Level_{0}", game.LevelID));
  if (!_mapPlayPopUp) return;
  _mapPlayPopUp->SetPlay();
  _mapPlayPopUp->Open();
  _mapPlayPopUp->OpenStars(RecordedStars(save->StarData(), id));
}

}  // namespace MF
