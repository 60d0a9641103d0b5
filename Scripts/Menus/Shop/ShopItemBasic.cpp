/*
 * Fills a pack card from one configuration record and, for bullet packs, trades antidotes for
 * bullets. The record is copied on filling, and until then the card counts as unaffordable.
 * Filling, enabling and a change of the antidote balance all lead to RefreshButton, which sets the
 * button from CanAfford. A purchase asks CanAfford again itself before it touches the balance.
 */
#include "Scripts/Menus/Shop/ShopItemBasic.h"

#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/Menus/Common/MoneyEarnAnimation.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/Vazuvadavor/ContentSprite.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/ui/Graphic.h"

namespace MF {

using Configuration::BasicItemType;

namespace {
constexpr Engine::Color kUsable = {1, 1, 1, 1};
constexpr Engine::Color kUnusable = {0.5f, 0.5f, 0.5f, 1};
}  // namespace

void ShopItemBasic::Initialize(const Configuration::BasicItem& conf) {
  _configuration = conf;
  if (_shopElement) {
    if (_shopElement->AmountText) _shopElement->AmountText->text = Engine::Format("{0}", conf.Amount);
    if (_shopElement->Icon) _shopElement->Icon->sprite = ContentSprite(conf.Icon);
  }
  _isBullet = conf.ItemType == BasicItemType::Bullet;
  // Other packs leave the price label as the template had it.
  if (_isBullet && _costText) _costText->text = Engine::Format("{0} <sprite=0>", conf.Cost);
  // Only bullet packs sell here: the other packs show what they hold, with no button that does nothing.
  if (_buyButton) _buyButton->gameObject()->SetActive(_isBullet);
  RefreshButton();
}

// False for an unfilled card or without a save. An exact balance is enough: at a cost of 50, 50
// antidotes pass and 49 do not.
bool ShopItemBasic::CanAfford() const {
  Save::SaveGame* save = Save::SaveGame::Instance();
  return _configuration && save && save->PlayerData().Antidotes >= _configuration->Cost;
}

void ShopItemBasic::RefreshButton() {
  // The test for a record lets OnEnable call this on a card that is not filled yet.
  if (!_buyButton || !_configuration || !_isBullet) return;
  _buyButton->interactable = CanAfford();
  // A pack the balance does not cover looks greyed out, not only dead to the touch.
  if (Engine::Graphic* look = _buyButton->targetGraphic.get())
    look->color = _buyButton->interactable ? kUsable : kUnusable;
}

void ShopItemBasic::OnEnable() {
  WhileEnabled(Save::PlayerData::AntidoteAmountChanged.Subscribe([this] { RefreshButton(); }));
  // The balance may have changed while the shop was hidden.
  RefreshButton();
}

// Falls back to the card's own position, so the flight has a start even without a button.
Engine::Vector3 ShopItemBasic::ButtonPosition() const {
  return _buyButton ? _buyButton->transform()->position() : transform()->position();
}

void ShopItemBasic::BuyButtonClicked() {
  // CanAfford also proves that the record and the save exist, which is why both are dereferenced
  // unchecked below.
  if (!_isBullet || !CanAfford()) return;
  // A local copy keeps price and amount fixed through the calls below, whatever they trigger.
  const Configuration::BasicItem conf = *_configuration;
  Save::PlayerData& player = Save::SaveGame::Instance()->PlayerData();
  // Both balances change before the save, so payment and goods are stored together: a cost of 50
  // for 200 bullets gives -50 and +200.
  player.ChangeAntidotes(-conf.Cost);
  player.ChangeBullets(conf.Amount);
  Save::SaveGame::SaveProgress();
  // The flight and the reports follow the save, and each is skipped when its service is absent.
  if (auto* flight = ReferencesMenu::MoneyEarnAnimation()) flight->PlayBulletAnimation(ButtonPosition());
  if (auto* firebase = FirebaseController::Instance()) {
    firebase->SendMoneySpendEvent(3, FirebaseController::ItemTypes::shop, FirebaseController::CurrencyUsed::antidote,
                                  conf.Cost);
    firebase->SendMoneyEarnEvent(2, FirebaseController::ItemTypes::none, FirebaseController::CurrencyUsed::bullet,
                                 conf.Amount);
  }
  // Both amounts go out as the record has them; Sink and Source carry the direction.
  if (auto* analytics = AnalyticsController::Instance()) {
    analytics->SendResourcesEvent(AnalyticsController::ResourceFlowType::Sink, "Antidote", conf.Cost, "Shop",
                                  "antidote");
    analytics->SendResourcesEvent(AnalyticsController::ResourceFlowType::Source, "Bullet", conf.Amount, "Shop",
                                  "antidote");
  }
}

}  // namespace MF
