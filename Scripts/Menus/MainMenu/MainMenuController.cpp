// The menu's start-up duties, its event subscriptions and the header.
#include <string>

#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/InputSystem/PlayerController.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/Hero/HeroMenuController.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/Menus/PopUps/PopUp.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/Tweens.h"

namespace MF {

namespace {
// Gives null when no save exists, so callers test it first; CheckFreeEnergyGift and
// SetPlayButtonText skip that test for the save because Start calls them only after its own.
Save::SaveGame* SaveState() { return Save::SaveGame::Instance(); }
}  // namespace

// Each subscription is handed to WhileEnabled, which is why OnDisable has no unsubscribing of its
// own.
void MainMenuController::OnEnable() {
  WhileEnabled(Save::PlayerData::BulletAmountChanged.Subscribe([this] { OnBulletsChanged(); }));
  WhileEnabled(Save::PlayerData::AntidoteAmountChanged.Subscribe([this] { OnAntidotesChanged(); }));
  WhileEnabled(
      PlayerController::TouchStart.Subscribe([this](Engine::Vector2 pos, float time) { OnTouchStart(pos, time); }));
  WhileEnabled(
      PlayerController::TouchEnd.Subscribe([this](Engine::Vector2 pos, float time) { OnTouchEnd(pos, time); }));
  WhileEnabled(HeroMenuController::HeroChanged.Subscribe([this] { HeroChanged(); }));
  WhileEnabled(Save::HeroData::HeroUpgraded.Subscribe([this] { HeroUpgraded(); }));
}

// The slide's completion callback and the touch coroutines work on this controller's state, so
// they are stopped together with it.
void MainMenuController::OnDisable() {
  _menuSlideTween.Kill();
  StopAllCoroutines();
  CancelInvoke();
}

void MainMenuController::Start() {
  // Comes before the popup check at the end of Start, which hides the tutorial canvas if a popup
  // has to be answered first.
  if (auto* tutorials = ReferencesMenu::TutorialController()) tutorials->CheckMenuTutorials();
  // Every opening of the menu starts the analytics services; they ignore a second start.
  if (auto* firebase = FirebaseController::Instance()) firebase->InitializeFirebase();
  if (auto* analytics = AnalyticsController::Instance()) analytics->InitializeGameAnalytics();
  // RestPosition multiplies by this width; left at 0, all five screens would share one rest
  // position. It is read before the save check, so it is set even when Start returns early.
  if (_bgImage) _menuWidth = _bgImage->rect().width;
  Save::SaveGame* save = SaveState();
  if (!save) {
    Engine::Debug::LogError("MainMenuController: no saved state; the menu shows no player data");
    return;
  }
  // The level to play goes back to the highest level reached.
  auto& game = save->GameData();
  // Choosing an old level on the map leaves LevelID low: with LevelID 3 and CurrentLevelID 12 it
  // becomes 12 here. A LevelID already above CurrentLevelID is kept. SetPlayButtonText has to run
  // after this, or the label would name the old level.
  if (game.LevelID < game.CurrentLevelID) game.LevelID = game.CurrentLevelID;
  SetMenu();
  CheckHeroNotification();
  CheckFreeEnergyGift();
  save->NotifData().SendGeneralNotif();
  save->NotifData().CheckNotificationIntent();
  SetPlayButtonText();
  if (!save->PlayerData().PrivacyPolicyDecided && _privacyPolicyPopUp) _privacyPolicyPopUp->Open();
  // A tutorial started above would lie over the popups and take their presses: the player answers
  // them first, alone, and the tutorial shows once they are gone.
  if (StartUpPopUpShown() && _tutorialCanvas) {
    _tutorialCanvas->SetEnabled(false);
    StartCoroutine(TutorialAfterStartUpPopUps());
  }
}

// A popup counts as shown only while its object and all its parents are active; an unassigned one
// counts as closed.
bool MainMenuController::StartUpPopUpShown() const {
  for (const PopUp* popUp : {_energyGiftPopUp.get(), _privacyPolicyPopUp.get()})
    if (popUp && popUp->gameObject()->activeInHierarchy()) return true;
  return false;
}

// Polls the popups instead of listening for a close event, so it makes no difference which of them
// closes last.
Engine::Coroutine MainMenuController::TutorialAfterStartUpPopUps() {
  co_await Engine::WaitWhile([this] { return StartUpPopUpShown(); });
  if (_tutorialCanvas) _tutorialCanvas->SetEnabled(true);
}

// Takes the strip's present x as Home's rest position, from which RestPosition derives the other
// screens. It must therefore run while the strip still stands at Home, before any drag or slide.
void MainMenuController::SetMenu() {
  _currentMenuIndex = static_cast<int>(MenuTypes::Home);
  // The open screen's button is kept unpressable, the same rule FinishChangeMenu applies after
  // each slide.
  if (auto& button = _subMenuButtons.at(_currentMenuIndex)) button->interactable = false;
  _subMenuInitXPos = StripX();
  OnBulletsChanged();
  OnAntidotesChanged();
  HeroChanged();
}

// With nothing to upgrade, or no hero menu, the count is 0: the badge is hidden and its text keeps
// the old number, unseen.
void MainMenuController::CheckHeroNotification() {
  auto* heroes = ReferencesMenu::HeroMenuController();
  const int upgradeable = heroes ? heroes->CheckHeroUpgradeable() : 0;
  if (_heroMenuNotifIcon) _heroMenuNotifIcon->SetActive(upgradeable != 0);
  if (upgradeable != 0 && _heroMenuNotifText) _heroMenuNotifText->text = std::to_string(upgradeable);
}

// Given once per save, and only when Energy is 1 or less; with 2 left the player gets nothing yet,
// and the check repeats at the next start of the menu.
void MainMenuController::CheckFreeEnergyGift() {
  auto& energy = SaveState()->EnergyData();
  if (energy.UnlimitedGiftGiven || energy.Energy > 1) return;
  if (auto* firebase = FirebaseController::Instance()) firebase->SendCustomEvent("free_energy_given");
  if (auto* analytics = AnalyticsController::Instance()) analytics->SendDesignEvent("FreeEnergyGiven");
  // The flag and the energy are both set before SaveProgress, so one save records them together
  // and the gift cannot be repeated after a restart.
  energy.UnlimitedGiftGiven = true;
  energy.GiveHourlyEnergy(24);
  Save::SaveGame::SaveProgress();
  if (_energyGiftPopUp) _energyGiftPopUp->Open();
}

void MainMenuController::SetPlayButtonText() {
  if (!_playButtonText) return;
  const std::string level = Localization::Upper("level");
  _playButtonText->text = Engine::Format("{0} {1}", level, SaveState()->GameData().LevelID);
}

// Also recounts the upgrade badge, so a change in bullets can show or hide it; OnAntidotesChanged
// leaves the badge alone.
void MainMenuController::OnBulletsChanged() {
  if (auto* save = SaveState(); save && _bulletText) _bulletText->text = save->PlayerData().Bullets.ToString();
  CheckHeroNotification();
}

void MainMenuController::OnAntidotesChanged() {
  if (auto* save = SaveState(); save && _antidoteText) _antidoteText->text = save->PlayerData().Antidotes.ToString();
}

// Serves both the event and SetMenu's first fill. The sprite path is built from the selected
// index, so index 2 loads HeroAvatars/Hero2, shared by the header and the bottom button.
void MainMenuController::HeroChanged() {
  auto* save = SaveState();
  if (!save) return;
  auto avatar = Engine::SpriteLibrary::Get(Engine::Format("HeroAvatars/Hero{0}", save->HeroData().SelectedHeroIndex));
  if (_profileImage) _profileImage->sprite = avatar;
  if (_bottomMenuProfileImage) _bottomMenuProfileImage->sprite = avatar;
  SetHeroLevelText();
}

void MainMenuController::HeroUpgraded() {
  SetHeroLevelText();
  CheckHeroNotification();
}

void MainMenuController::SetHeroLevelText() {
  auto* save = SaveState();
  if (!save || !_heroLevelText) return;
  const auto& hero = save->HeroData();
  // The cast to an unsigned type turns a negative index into a huge one, so the single comparison
  // below rejects it as well.
  const auto index = static_cast<size_t>(hero.SelectedHeroIndex);
  // A selected index beyond the saved levels shows nothing rather than reading past them.
  _heroLevelText->text = index < hero.HeroLevels.size() ? std::to_string(hero.HeroLevels[index]) : "";
}

}  // namespace MF
