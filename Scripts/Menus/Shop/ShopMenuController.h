#pragma once
// The shop screen: one vertical list built once from the shop configuration, top to bottom the
// antidote packs, the bundles and the bullet packs, each under its title. Bullet packs are bought
// with antidotes. The list can open scrolled to the antidotes or to the bullets.
#include <memory>
#include <vector>

#include "Scripts/Configuration/ShopConfiguration.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"

namespace MF {

class ShopItemBasic;
class ShopItemBundle;

class ShopMenuController : public Engine::Component {
 public:
  enum class ShopStartingSubMenu { None = 0, Bullets = 1, Antidotes = 2, Bundles = 3 };

  std::shared_ptr<const Configuration::ShopConfiguration> _configuration;
  // The scroll view's content; y grows upwards and cards are centred on x 0.
  Engine::Ref<Engine::RectTransform> _scrollContent;
  Engine::Ref<Engine::RectTransform> _antidotesTitle, _bundlesTitle, _bulletsTitle;
  // The card templates: a pack card and a bundle card.
  Engine::Template _basicItem, _bundleItem;
  float _itemPadding = 20;
  float _titlePadding = 100;

  // Builds the list (once).
  void Initialize();
  // The section to show at the next enabling.
  void SetStartingSubMenu(ShopStartingSubMenu startMenu) { _startingSubMenu = startMenu; }

  // The built cards, for the scene's other parts and for tests.
  const std::vector<ShopItemBasic*>& AntidoteItems() const { return _antidoteItems; }
  const std::vector<ShopItemBundle*>& ComboItems() const { return _comboItems; }
  const std::vector<ShopItemBasic*>& BulletItems() const { return _bulletItems; }
  float AntidotesStartingYPos() const { return _antidotesStartingYPos; }
  float BulletsStartingYPos() const { return _bulletsStartingYPos; }

  void OnEnable() override;

 private:
  // A card from a template under the content, its top edge at the cursor; returns its height.
  template <typename Item, typename Conf>
  Item* PlaceCard(const Engine::Template& tpl, const Conf& conf, float& cursor, float& height);
  // A title with its top edge T below the cursor; moves the cursor past it and its padding.
  void PlaceTitle(Engine::RectTransform* title, float& cursor, float& height) const;

  bool _isInitialized = false;
  std::vector<ShopItemBasic*> _antidoteItems;
  std::vector<ShopItemBundle*> _comboItems;
  std::vector<ShopItemBasic*> _bulletItems;
  float _antidotesStartingYPos = 0;
  float _bulletsStartingYPos = 0;
  ShopStartingSubMenu _startingSubMenu = ShopStartingSubMenu::None;
};

}  // namespace MF
