// The hero screen's set-up and the stats of the hero in the middle.
#include "Scripts/Menus/Hero/HeroMenuController.h"
#include "Scripts/3rdParty/CrashReports.h"

#include <cstddef>
#include <exception>

#include "Scripts/Configuration/Configs.h"
#include "Scripts/Menus/Hero/MenuHero.h"
#include "Scripts/Menus/ScrollSnap/ScrollSnap.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/InstantiateRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MF {

namespace {

using Localization::Upper;

// An unset label is skipped, so a scene that leaves one out still gets all its other texts filled.
void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// Like SetText, this passes over an object the scene has not set.
void Show(const Engine::Ref<Engine::GameObject>& object, bool show) {
  if (object) object->SetActive(show);
}

}  // namespace

// UpgradeButtonClicked schedules the hiding of the effect by name through Invoke. The handler has
// to be registered under that same constant, or the delayed call would have nothing to find.
void HeroMenuController::Awake() {
  RegisterMethod(kDisableUpgradeAnimation, [this] { DisableUpgradeAnimation(); });
}

void HeroMenuController::OnEnable() {
  // OnDisable cancels the pending call that hides the effect, so an upgrade effect cut short by
  // leaving the screen would still be showing on return. It is hidden here for that case.
  Show(_heroUpgradeAnim, false);
  // ScrollIndexChanged is one event shared by all carousels, so the handler compares the sender
  // with this screen's own carousel and ignores the rest. The subscription comes before
  // Initialize, so an index reported while the carousel is being set up is not missed.
  WhileEnabled(UI::ScrollSnap::ScrollIndexChanged.Subscribe([this](UI::ScrollSnap* sender, int index) {
    if (sender && sender == _scrollSnap.get()) OnScrollIndexChange(index);
  }));
  // The items are built on the first enable only; a second run would add another set of figures to
  // the carousel and to _heroes.
  if (!_isInitialized) Initialize();
}

void HeroMenuController::OnDisable() { CancelInvoke(); }

// Builds one carousel item per configured hero, reads the selected hero from the save, and puts
// the carousel on it. A configuration set with the scene wins over the shared one from Configs.
void HeroMenuController::Initialize() {
  _isInitialized = true;
  if (!_configuration) _configuration = Configs::HeroConfiguration();
  Engine::RectTransform* content = _scrollSnap ? _scrollSnap->ScrollContent() : nullptr;
  const std::size_t heroCount = _configuration ? _configuration->Heroes.size() : 0;
  // _heroes gets an entry for each configured hero, even when there is no carousel, no item
  // template or no MenuHero on the item. With 6 heroes and 4 templates, entries 4 and 5 are null,
  // so an index into _heroes is still a hero index.
  for (std::size_t i = 0; i < heroCount; ++i) {
    MenuHero* hero = nullptr;
    if (content && i < _heroItems.size()) {
      Engine::GameObject* item = Engine::InstantiateRect(_heroItems[i], content);
      hero = item->GetComponent<MenuHero>();
      if (hero) hero->InitializeHero(static_cast<int>(i), LevelOf(static_cast<int>(i)));
    }
    _heroes.emplace_back(hero);
  }
  auto* save = Save::SaveGame::Instance();
  // Both indices start from the save, but they part as soon as the player scrolls: _currentHero
  // follows the carousel, while _selectedHero changes only in SelectButtonClicked.
  _selectedHero = _currentHero = save ? save->HeroData().SelectedHeroIndex : 0;
  // A saved index outside the heroes marks no hero as selected; the carousel starts on the first.
  if (!HeroAt(_currentHero)) _currentHero = 0;
  // With a carousel, the stats are left to its index event, which arrives at OnScrollIndexChange.
  // Without one no such event comes, so they are filled directly.
  if (_scrollSnap) _scrollSnap->InitializeScroll(_currentHero);
  else UpdateHeroUI();
}

void HeroMenuController::OnScrollIndexChange(int index) {
  // An index outside the heroes leaves the last valid hero and its stats on screen.
  if (!HeroAt(index)) return;
  _currentHero = index;
  UpdateHeroUI();
}

void HeroMenuController::DisableUpgradeAnimation() { Show(_heroUpgradeAnim, false); }

// Returns a pointer into the configuration's own list, or nullptr for a missing configuration or
// an index out of range. The negative test must come before the cast, which would turn -1 into a
// huge unsigned number.
const Configuration::Hero* HeroMenuController::HeroAt(int index) const {
  const auto* config = _configuration ? _configuration.get() : Configs::HeroConfiguration().get();
  if (!config || index < 0 || static_cast<std::size_t>(index) >= config->Heroes.size()) return nullptr;
  return &config->Heroes[static_cast<std::size_t>(index)];
}

// Level 0 means not owned. A hero missing from the saved levels, for example one configured after
// the save's list was made, reads as 0 too, and so does every hero when there is no save.
int HeroMenuController::LevelOf(int index) const {
  auto* save = Save::SaveGame::Instance();
  if (!save || index < 0) return 0;
  const auto& levels = save->HeroData().HeroLevels;
  return static_cast<std::size_t>(index) < levels.size() ? levels[static_cast<std::size_t>(index)] : 0;
}

// The unlock level itself already opens the hero: with UnlockLevel 10, a LevelID of 9 is locked
// and 10 is not. Without a save every hero counts as locked.
bool HeroMenuController::IsLocked(const Configuration::Hero& hero) const {
  auto* save = Save::SaveGame::Instance();
  return !save || save->GameData().LevelID < hero.UnlockLevel;
}

void HeroMenuController::ShowUpgradeControls(bool show) {
  if (_upgradeButton) _upgradeButton->gameObject()->SetActive(show);
  if (_healthIncreaseText) _healthIncreaseText->gameObject()->SetActive(show);
  if (_attackIncreaseText) _attackIncreaseText->gameObject()->SetActive(show);
}

// An exception while filling the stats is reported here and does not reach the carousel event or
// button that asked for the refresh. Labels set before the throw keep their new text.
void HeroMenuController::UpdateHeroUI() {
  try {
    FillHeroUI();
  } catch (const std::exception& e) {
    ReportUIError(e);
  }
}

// Writes the texts for the ordinary case of an owned hero first, then overrides them for a locked,
// unowned or fully upgraded one. The order matters: each later branch relies on replacing what the
// earlier lines wrote.
void HeroMenuController::FillHeroUI() {
  const Configuration::Hero* hero = HeroAt(_currentHero);
  auto* save = Save::SaveGame::Instance();
  if (!hero || !save) return;
  const int level = LevelOf(_currentHero);
  SetText(_heroNameText, hero->HeroName);
  SetText(_heroLevelText, std::to_string(level));
  SetText(_healthText, Engine::ToText(hero->GetHeroHealth(level)));
  // The gain is the next level's value minus this level's: 100 health at level 3 and 120 at level
  // 4 show "+20".
  SetText(_healthIncreaseText, Engine::Format("+{0}", hero->GetHeroHealth(level + 1) - hero->GetHeroHealth(level)));
  SetText(_attackText, Engine::ToText(hero->GetHeroAttack(level)));
  SetText(_attackIncreaseText, Engine::Format("+{0}", hero->GetHeroAttack(level + 1) - hero->GetHeroAttack(level)));
  SetText(_unlockText, Engine::Format("{0} {1}", Upper("unlockedAt"), hero->UnlockLevel));
  const bool isSelected = _currentHero == _selectedHero;
  SetText(_selectButtonText, Upper(isSelected ? "selected" : "select"));
  SetText(_upgradeText, Engine::Format("Level {0} Upgrade", level + 1));
  SetText(_upgradeCostText, Engine::Format("{0}<sprite=0>", hero->GetHeroCost(level)));

  // A hero not reached yet has no level to speak of: its unlock text says all there is.
  const bool locked = IsLocked(*hero);
  if (_heroLevelText) _heroLevelText->gameObject()->SetActive(!locked);
  if (locked) {
    Show(_selectedArrowIcon, false);
    if (_selectButton) _selectButton->gameObject()->SetActive(false);
    ShowUpgradeControls(false);
    for (const auto& object : _unlockObjects) Show(object, true);
  } else {
    // Shown first for every unlocked hero, then hidden again below if it is not owned. This also
    // brings the controls back after a locked hero was in the middle.
    ShowUpgradeControls(true);
    if (_selectButton) {
      _selectButton->gameObject()->SetActive(true);
      _selectButton->interactable = !isSelected;
    }
    Show(_selectedArrowIcon, isSelected);
    // Unlocked but not owned: the select button turns into a buy button that shows the price in
    // antidotes and can be pressed only if the balance covers it. Hero 3 costs 15, so 15 antidotes
    // enable it and 14 do not. Upgrades stay hidden until the hero is owned.
    if (level == 0) {
      const int price = HeroPrice(_currentHero);
      if (_selectButton) _selectButton->interactable = save->PlayerData().Antidotes.CompareTo(price) >= 0;
      SetText(_selectButtonText, Engine::Format("{0} <sprite=0>", price));
      Show(_selectedArrowIcon, false);
      ShowUpgradeControls(false);
    }
    // MaxHeroLevel gives 0 without a configuration, which makes every level count as the maximum
    // and keeps the upgrade button off.
    const bool atMax = level >= MaxHeroLevel();
    if (_upgradeButton)
      _upgradeButton->interactable = !atMax && save->PlayerData().Bullets.CompareTo(hero->GetHeroCost(level)) >= 0;
    // At the top level the two upgrade labels together read "MAX LEVEL" in place of the next level
    // and its cost.
    if (atMax) {
      SetText(_upgradeText, "MAX");
      SetText(_upgradeCostText, "LEVEL");
    }
    for (const auto& object : _unlockObjects) Show(object, false);
  }
  // The figure is dressed again on every refresh, because an upgrade can change the skin that goes
  // with the level. The cast is sound here, since HeroAt has already accepted _currentHero as not
  // negative.
  if (static_cast<std::size_t>(_currentHero) < _heroes.size())
    if (MenuHero* figure = _heroes[static_cast<std::size_t>(_currentHero)].get())
      figure->InitializeHero(_currentHero, level);
}

// Collects the state behind a failed refresh. Each list is checked again before it is read, since
// a bad index or a missing save may be the very cause, and a second exception here would escape
// the handler.
void HeroMenuController::ReportUIError(const std::exception& e) const {
  const auto* config = _configuration.get();
  const std::size_t heroCount = config ? config->Heroes.size() : 0;
  auto* save = Save::SaveGame::Instance();
  std::string text = "UpdateHeroUI\n" + Engine::Format("currentHero: {0}\n", _currentHero) +
                     Engine::Format("Heroes.Length: {0}\n", heroCount);
  if (const Configuration::Hero* hero = HeroAt(_currentHero))
    text += "hero: " + hero->HeroName + "\n" + Engine::Format("hero.unlock: {0}\n", hero->UnlockLevel);
  if (save) {
    const auto& levels = save->HeroData().HeroLevels;
    text += Engine::Format("currentLevel: {0}\n", save->GameData().LevelID) +
            Engine::Format("HeroLevels.Length: {0}\n", levels.size());
    if (_currentHero >= 0 && static_cast<std::size_t>(_currentHero) < levels.size())
      text += Engine::Format("heroLevel: {0}\n", levels[static_cast<std::size_t>(_currentHero)]);
  }
  text += Engine::Format("Heroes.Count: {0}\n", _heroes.size()) + "ex: " + e.what() + "\n";
  Report(text, e, AfterReport::ClearBreadcrumb);
}

}  // namespace MF
