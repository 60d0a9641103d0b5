#pragma once
// The almanac screen: three cards side by side (zombies, board items, boosts) reached by
// sub-menu buttons; a fourth button is always locked. A slide passes over the cards between.
#include <memory>
#include <vector>

#include "Scripts/Configuration/VazuvadavorConfiguration.h"
#include "Scripts/Menus/Vazuvadavor/ZombieSubMenu.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"

namespace MF {

class VazuvadavorItem;
class VazuvadavorSubMenuButton;

class VazuvadavorMenuController : public Engine::Component {
 public:
  // Distance between two cards on the strip.
  static constexpr float CardSpacing = 1400;
  static constexpr float SlideTime = 0.4f;

  std::shared_ptr<const Configuration::VazuvadavorConfiguration> _configuration;
  // Four buttons; the last one is the locked one.
  std::vector<Engine::Ref<VazuvadavorSubMenuButton>> _subMenuButtons;
  // The strip holding the cards.
  Engine::Ref<Engine::RectTransform> _cardsParent;
  // The three cards, in ZombieSubMenu order.
  std::vector<Engine::Ref<VazuvadavorItem>> _items;

  // Slides to a card; a sub-menu without a card changes nothing.
  void ChangeMenuButtonClicked(ZombieSubMenu nextSubMenu);

  ZombieSubMenu CurrentSubMenu() const { return _currentSubMenu; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Initialize();
  void SetButtonInteractable(int index, bool interactable);
  void SetCardActive(int index, bool active);

  bool _isInitialized = false;
  ZombieSubMenu _currentSubMenu = ZombieSubMenu::Zombies;
  Engine::TweenHandle _slideTween;
};

}  // namespace MF
