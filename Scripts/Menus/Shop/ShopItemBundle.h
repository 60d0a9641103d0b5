#pragma once
// A bundle card: its name, its badge and the goods it holds.
#include "Scripts/Menus/Shop/ShopElement.h"
#include "Scripts/Menus/Shop/ShopItem.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace MF {

class ShopItemBundle : public ShopItem {
 public:
  Engine::Ref<ShopElement> _bulletElement, _antidoteElement, _rocketElement, _magnetElement, _bigRocketElement,
      _energyElement;
  Engine::Ref<Engine::Text> _nameText, _valueText;
  // The badge ("Sale", "Most popular", "Best value").
  Engine::Ref<Engine::GameObject> _valueObject;

  using ShopItem::Initialize;
  void Initialize(const Configuration::BundleItem& conf) override;

  // World positions of the antidote and bullet icons.
  Engine::Vector3 AntidoteIconPosition() const;
  Engine::Vector3 BulletIconPosition() const;
};

}  // namespace MF
