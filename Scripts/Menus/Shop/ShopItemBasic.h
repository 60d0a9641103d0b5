#pragma once
// A pack card: one currency and its amount. Bullet packs are bought with antidotes; their buy
// button is usable exactly while the antidote balance covers the price.
#include <optional>

#include "Scripts/Menus/Shop/ShopElement.h"
#include "Scripts/Menus/Shop/ShopItem.h"
#include "engine/event/Event.h"
#include "engine/math/Vector.h"

namespace MF {

class ShopItemBasic : public ShopItem {
 public:
  Engine::Ref<ShopElement> _shopElement;

  using ShopItem::Initialize;
  void Initialize(const Configuration::BasicItem& conf) override;
  // A bullet pack the player can afford: antidotes paid, bullets added, the flight and the events.
  void BuyButtonClicked() override;

  // World position of the buy button (where the bullet flight starts).
  Engine::Vector3 ButtonPosition() const;
  bool IsBullet() const { return _isBullet; }

  void OnEnable() override;

 private:
  bool CanAfford() const;
  // The buy button follows the antidote balance.
  void RefreshButton();

  std::optional<Configuration::BasicItem> _configuration;
  bool _isBullet = false;
};

}  // namespace MF
