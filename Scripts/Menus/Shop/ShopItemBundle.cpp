/*
 * Fills a bundle card from one record: the name, an optional badge and six goods, each passed
 * through SetElement so that the card may lack some of them. Bullets and antidotes take their
 * picture from the record and show a bare amount, while the other four keep the picture they have.
 */
#include "Scripts/Menus/Shop/ShopItemBundle.h"

#include "Scripts/Menus/Vazuvadavor/ContentSprite.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/core/StringFormat.h"

namespace MF {

namespace {

using Localization::LocalizationManager;

// An empty icon name leaves the current picture alone; the amount is written either way.
void SetElement(const Engine::Ref<ShopElement>& element, const std::string& icon, const std::string& amount) {
  if (!element) return;
  if (element->Icon && !icon.empty()) element->Icon->sprite = ContentSprite(icon);
  if (element->AmountText) element->AmountText->text = amount;
}

// Falls back from the icon to the element itself, and to a default vector without an element.
Engine::Vector3 PositionOf(const Engine::Ref<ShopElement>& element) {
  if (!element) return {};
  return element->Icon ? element->Icon->transform()->position() : element->transform()->position();
}

}  // namespace

void ShopItemBundle::Initialize(const Configuration::BundleItem& conf) {
  if (_nameText) _nameText->text = Localization::Text(conf.BundleName);
  // With None the badge is hidden and its text left untouched, so no key is looked up for None.
  const bool hasBadge = conf.BundleValue != Configuration::BundleValue::None;
  if (_valueObject) _valueObject->SetActive(hasBadge);
  if (hasBadge && _valueText) _valueText->text = Localization::Text(Configuration::BundleValueKey(conf.BundleValue));
  SetElement(_bulletElement, conf.BulletIcon, Engine::Format("{0}", conf.BulletAmount));
  SetElement(_antidoteElement, conf.AntidoteIcon, Engine::Format("{0}", conf.AntidoteAmount));
  // An amount of 3 reads "x3"; a zero amount is still shown, as "x0".
  SetElement(_rocketElement, "", Engine::Format("x{0}", conf.RocketAmount));
  SetElement(_magnetElement, "", Engine::Format("x{0}", conf.MagnetAmount));
  SetElement(_bigRocketElement, "", Engine::Format("x{0}", conf.BigRocketAmount));
  SetElement(_energyElement, "", Engine::Format("x{0}", conf.EnergyAmount));
}

Engine::Vector3 ShopItemBundle::AntidoteIconPosition() const { return PositionOf(_antidoteElement); }

Engine::Vector3 ShopItemBundle::BulletIconPosition() const { return PositionOf(_bulletElement); }

}  // namespace MF
