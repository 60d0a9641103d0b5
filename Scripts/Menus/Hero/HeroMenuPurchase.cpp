// Buying, selecting and upgrading heroes, and the count of heroes ready for an upgrade.
#include <cstddef>
#include <string>

#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/Menus/Hero/HeroMenuController.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/_Sound/SoundController.h"
#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"

namespace MF {

namespace {
constexpr float kUpgradeAnimationTime = 1;

// The menu tutorial's first upgrade of hero 0 (level 1 to 2) costs nothing.
bool IsFreeUpgrade(int heroIndex, int level) { return heroIndex == 0 && level == 1; }
}  // namespace

// Counts owned heroes below the top level whose next upgrade the bullets cover. Each hero is
// compared with the full balance on its own: with 100 bullets and two upgrades at 80 each the
// result is 2, although only one can be paid for. The fallback to Configs lets the count work
// before the hero screen has been initialized.
int HeroMenuController::CheckHeroUpgradeable() const {
  auto* save = Save::SaveGame::Instance();
  const auto* config = _configuration ? _configuration.get() : Configs::HeroConfiguration().get();
  if (!save || !config) return 0;
  const auto& bullets = save->PlayerData().Bullets;
  int count = 0;
  for (std::size_t i = 0; i < config->Heroes.size(); ++i) {
    const int level = LevelOf(static_cast<int>(i));
    if (level > 0 && level < config->MaxHeroLevel && bullets.CompareTo(config->Heroes[i].GetHeroCost(level)) >= 0)
      ++count;
  }
  return count;
}

// Handles both meanings of the button. An unowned hero is paid for and raised from level 0 first,
// then the same path as for an owned hero selects and saves it, so a purchase always ends with the
// new hero in use.
void HeroMenuController::SelectButtonClicked() {
  const Configuration::Hero* hero = HeroAt(_currentHero);
  auto* save = Save::SaveGame::Instance();
  if (!hero || !save || IsLocked(*hero)) return;
  auto* firebase = FirebaseController::Instance();
  auto& heroes = save->HeroData();
  // A hero the saved levels have no place for can be neither bought nor selected.
  if (static_cast<std::size_t>(_currentHero) >= heroes.HeroLevels.size()) return;
  if (LevelOf(_currentHero) == 0) {
    const int price = HeroPrice(_currentHero);
    // Checked before anything changes, so a short balance leaves antidotes, levels and selection
    // as they were.
    if (save->PlayerData().Antidotes.CompareTo(price) < 0) return;
    save->PlayerData().ChangeAntidotes(-price);
    if (firebase)
      firebase->SendMoneySpendEvent(3, FirebaseController::ItemTypes::hero, FirebaseController::CurrencyUsed::antidote,
                                    price);
    if (auto* analytics = AnalyticsController::Instance())
      analytics->SendResourcesEvent(AnalyticsController::ResourceFlowType::Sink, "Antidote", static_cast<float>(price),
                                    "HeroBuy", std::to_string(_currentHero));
    // The cost passed is 0 because the price was already taken in antidotes above; upgrades pass
    // their bullet cost here.
    heroes.UpgradeHero(_currentHero, MaxHeroLevel(), 0);
  }
  // The new index goes into the save before SaveProgress, so purchase and selection are stored
  // together. HeroChanged is raised after that, so its listeners find the new index already in the
  // save.
  _selectedHero = _currentHero;
  heroes.SelectedHeroIndex = _selectedHero;
  Save::SaveGame::SaveProgress();
  CrashKey("Current_Hero", std::to_string(_selectedHero));
  UpdateHeroUI();
  HeroChanged.Invoke();
  if (firebase) firebase->SendCustomEvent("hero_selected", "hero_index", std::to_string(_selectedHero));
  if (auto* analytics = AnalyticsController::Instance())
    analytics->SendDesignEvent(Engine::Format("HeroSelected:Hero_{0}", _selectedHero));
}

// Upgrades an owned, unlocked hero by one level. All checks come before UpgradeHero, so a refused
// click changes nothing and plays no effect.
void HeroMenuController::UpgradeButtonClicked() {
  const Configuration::Hero* hero = HeroAt(_currentHero);
  auto* save = Save::SaveGame::Instance();
  if (!hero || !save || IsLocked(*hero)) return;
  const int level = LevelOf(_currentHero);
  const float cost = hero->GetHeroCost(level);
  // Level 0 is refused because an unowned hero joins through SelectButtonClicked, not through
  // bullets.
  if (level <= 0 || level >= MaxHeroLevel()) return;
  if (!IsFreeUpgrade(_currentHero, level) && save->PlayerData().Bullets.CompareTo(cost) < 0) return;
  // UpgradeHero can still refuse; then nothing is saved, no sound plays and no event is sent.
  if (!save->HeroData().UpgradeHero(_currentHero, MaxHeroLevel(), cost)) return;
  Save::SaveGame::SaveProgress();
  PlaySound(AudioNames::HeroUpgrade);
  if (_heroUpgradeAnim) {
    _heroUpgradeAnim->SetActive(true);
    // Runs DisableUpgradeAnimation after one second, unless the screen is disabled first, which
    // cancels it.
    Invoke(kDisableUpgradeAnimation, kUpgradeAnimationTime);
  }
  // Comes after the upgrade so that the level, the next cost and the figure's skin are read at the
  // new level.
  UpdateHeroUI();
  const int upgraded = _currentHero;
  if (auto* firebase = FirebaseController::Instance())
    firebase->SendCustomEvent("hero_upgraded_", "hero_index", std::to_string(upgraded));
  if (auto* analytics = AnalyticsController::Instance())
    analytics->SendDesignEvent(Engine::Format("HeroUpgraded:Hero_{0}", upgraded));
}

}  // namespace MF
