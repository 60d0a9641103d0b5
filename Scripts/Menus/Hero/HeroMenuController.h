#pragma once
// The hero screen: every hero in a snapping carousel, and beside it the stats of the hero in the
// middle with the buttons that buy, select and upgrade it. A hero not yet owned is bought with
// antidotes (hero i costs i x 5) and joins at level 1; an owned hero is upgraded with bullets.
//
// The handlers check what they are asked again (the hero exists, is unlocked, the balance covers
// the price), since the menu tutorial calls them without the buttons.
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Configuration/HeroConfiguration.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/event/Event.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace MF {

class MenuHero;
namespace UI {
class ScrollSnap;
}

class HeroMenuController : public Engine::Component {
 public:
  // The selected hero changed (avatar and level in the header follow it).
  static inline Engine::Event<> HeroChanged;

  // Settings, set with the scene.
  std::shared_ptr<const Configuration::HeroConfiguration> _configuration;
  Engine::Ref<UI::ScrollSnap> _scrollSnap;
  // One carousel item per hero, in hero order; each root carries a MenuHero.
  std::vector<Engine::Template> _heroItems;
  // Shown while the hero in the middle is locked.
  std::vector<Engine::Ref<Engine::GameObject>> _unlockObjects;
  Engine::Ref<Engine::GameObject> _heroUpgradeAnim;
  // Marks the selected hero.
  Engine::Ref<Engine::GameObject> _selectedArrowIcon;
  Engine::Ref<Engine::Button> _selectButton, _upgradeButton;
  Engine::Ref<Engine::Text> _healthText, _healthIncreaseText, _attackText, _attackIncreaseText, _heroNameText,
      _heroLevelText, _unlockText, _selectButtonText, _upgradeText, _upgradeCostText;

  // How many heroes the player can upgrade now (the badge on the hero button).
  int CheckHeroUpgradeable() const;

  // Upgrades the shown hero with bullets.
  void UpgradeButtonClicked();
  // Buys the shown hero when it is not owned, then selects it.
  void SelectButtonClicked();
  // Listener of the carousel: an index of this screen's carousel within the heroes shows that hero.
  void OnScrollIndexChange(int index);
  // Hides the upgrade effect (called by name a second after an upgrade).
  void DisableUpgradeAnimation();

  // The hero in the middle and the hero in use.
  int CurrentHero() const { return _currentHero; }
  int SelectedHero() const { return _selectedHero; }
  // Antidotes hero i costs.
  static int HeroPrice(int heroIndex) { return heroIndex * 5; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Initialize();
  void UpdateHeroUI();
  void FillHeroUI();
  // The shown hero's record and saved level; nullptr / 0 when the index is outside either list.
  const Configuration::Hero* HeroAt(int index) const;
  int LevelOf(int index) const;
  bool IsLocked(const Configuration::Hero& hero) const;
  int MaxHeroLevel() const { return _configuration ? _configuration->MaxHeroLevel : 0; }
  void ShowUpgradeControls(bool show);
  void ReportUIError(const std::exception& e) const;

  // The name DisableUpgradeAnimation is called by.
  static constexpr const char* kDisableUpgradeAnimation = "DisableUpgradeAnimation";

  std::vector<Engine::Ref<MenuHero>> _heroes;
  int _currentHero = 0;
  int _selectedHero = 0;
  bool _isInitialized = false;
};

}  // namespace MF
