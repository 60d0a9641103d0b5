#pragma once
// The base of a shop card: its rect, its buy button and its price label. A card is filled from
// one record of the shop configuration; the kind of card decides which record it takes.
#include "Scripts/Configuration/ShopConfiguration.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MF {

class ShopItem : public Engine::Component {
 public:
  Engine::Ref<Engine::RectTransform> _rectTransform;
  Engine::Ref<Engine::Button> _buyButton;
  Engine::Ref<Engine::Text> _costText;

  // The card's rect.
  Engine::RectTransform* RectTransform() const { return _rectTransform.get(); }

  // Fills a pack card (the base takes no pack).
  virtual void Initialize(const Configuration::BasicItem& conf) { (void)conf; }
  // Fills a bundle card (the base takes no bundle).
  virtual void Initialize(const Configuration::BundleItem& conf) { (void)conf; }
  // Bound to the buy button.
  virtual void BuyButtonClicked() {}
};

}  // namespace MF
