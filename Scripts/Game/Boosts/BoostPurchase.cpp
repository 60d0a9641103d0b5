// Buying an immediate use of a boost for antidotes through the purchase popup.
#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/Game/Boosts/Boost.h"
#include "Scripts/Game/Boosts/BoostKinds.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/Game/Managers/GameManagerState.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/InputSystem/PlayerController.h"
#include "Scripts/Menus/PopUps/PopUp.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace MF {

namespace {

// The board's dark overlay while the popup is open, and its canvas's order then.
constexpr float kBlockerAlpha = 0.74f;
// This order also marks the canvas as raised: RaiseGridBlocker compares against it instead of
// keeping a flag.
constexpr int kRaisedBlockerOrder = 9;
// The overlay canvas's own order, taken when the popup raises it.
int s_blockerOrder = 0;

const char* BoostName(Boost::BoostType type) {
  switch (type) {
    case Boost::BoostType::None: return "None";
    case Boost::BoostType::Bullet: return "Bullet";
    case Boost::BoostType::Bomb: return "Bomb";
    case Boost::BoostType::Freeze: return "Freeze";
    case Boost::BoostType::GreenBullet: return "GreenBullet";
    case Boost::BoostType::Red: return "Red";
  }
  return "None";
}

void SetCanPlay(bool canPlay) {
  if (PlayerController* player = References::PlayerController()) player->SetCanPlay(canPlay);
}

}  // namespace

// Raising sets the canvas order and shows the dark image; lowering restores the order only, so a
// caller that wants the image gone hides it itself.
void Boost::RaiseGridBlocker(bool raise) {
  if (Engine::Canvas* canvas = References::GridBlockerCanvas()) {
    const bool raised = canvas->sortingOrder == kRaisedBlockerOrder;
    // Saved only on the first raise. From order 3, one raise saves 3 and sets 9; a second raise
    // finds 9 and must not save it, or lowering would restore 9 instead of 3. Lowering a canvas
    // that is not raised changes nothing.
    if (raise && !raised) s_blockerOrder = canvas->sortingOrder;
    if (raise) canvas->sortingOrder = kRaisedBlockerOrder;
    else if (raised) canvas->sortingOrder = s_blockerOrder;
  }
  if (!raise) return;
  if (Engine::Image* blocker = References::GridBlocker()) {
    blocker->gameObject()->SetActive(true);
    blocker->color.a = kBlockerAlpha;
  }
}

// Everything the popup needs is checked before it opens, because from there on input is off and
// only the popup's buttons lead back.
void Boost::PlusClicked() {
  if (!CanBoostAct()) return;
  GameManager* manager = GameManager::Instance();
  PopUp* popUp = _popUp.get();
  const BoostKinds::Kind* kind = BoostKinds::Of(_boostType);
  if (!manager || !popUp || !kind) return;
  // The price is fixed here and captured by the buy listener, so the player pays what the popup
  // showed. After 3 bought uses it is 2 to the power of 3, or 8.
  const int price = GetBoostPrice(manager->UsedBoostCount);
  const std::string explanation = *kind->infoKey ? Localization::Text(kind->infoKey) : std::string();
  Engine::Image* cover = _blackImage.get();
  popUp->SetBoost(price, explanation, cover ? cover->sprite : nullptr);
  popUp->Open();
  SetCanPlay(false);
  RaiseGridBlocker(true);
  Save::SaveGame* save = Save::SaveGame::Instance();
  // Without a save there is no balance to compare, so the buy button is disabled.
  const bool affordable = save && save->PlayerData().Antidotes >= price;
  auto& buttons = popUp->Buttons();
  if (!buttons.empty())
    if (Engine::Button* buy = buttons[0].get()) buy->interactable = affordable;
  // The listeners capture a Ref and test it on the click, because the boost may be gone by then.
  // Button 0 buys, button 1 closes.
  Engine::Ref<Boost> self = this;
  popUp->SetListener(0, [self, price] {
    if (Boost* boost = self.get()) boost->BuyClicked(price);
  });
  popUp->SetListener(1, [self] {
    if (Boost* boost = self.get()) boost->ClosePurchase();
  });
}

void Boost::BuyClicked(int price) {
  Save::SaveGame* save = Save::SaveGame::Instance();
  GameManager* manager = GameManager::Instance();
  // The turn may have moved on while the popup was open: the level flow owns the board and the
  // input now, so only the popup goes.
  if (!CanBoostAct()) {
    if (PopUp* popUp = _popUp.get()) popUp->Close();
    RaiseGridBlocker(false);
    return;
  }
  // The balance is tested again at the click, since the test in PlusClicked only set the button's
  // look and state when the popup opened.
  if (!save || !manager || save->PlayerData().Antidotes < price) {
    ClosePurchase();
    return;
  }
  if (PopUp* popUp = _popUp.get()) popUp->Close();
  // Payment comes after the CanBoostAct test above: BoostClicked would refuse a wrong moment
  // silently, with the antidotes already spent.
  save->PlayerData().ChangeAntidotes(-price);
  Save::SaveGame::SaveProgress();
  RaiseGridBlocker(false);
  manager->UsedBoostCount += 1;
  // Passing true keeps the charge collected so far. Input is not given back on this path, unlike
  // in ClosePurchase.
  BoostClicked(true);
  if (FirebaseController* firebase = FirebaseController::Instance())
    firebase->SendMoneySpendEvent(3, FirebaseController::ItemTypes::boost, FirebaseController::CurrencyUsed::antidote,
                                  price);
  if (AnalyticsController* analytics = AnalyticsController::Instance())
    analytics->SendResourcesEvent(AnalyticsController::ResourceFlowType::Sink, "Antidote", static_cast<float>(price),
                                  "Boost", BoostName(_boostType));
}

// Serves the close button and also a purchase that BuyClicked turns down for lack of antidotes, so
// it undoes all that PlusClicked set up.
void Boost::ClosePurchase() {
  if (Engine::Image* blocker = References::GridBlocker()) blocker->gameObject()->SetActive(false);
  RaiseGridBlocker(false);
  if (PopUp* popUp = _popUp.get()) popUp->Close();
  // Input comes back only to the puzzle turn it was taken from.
  GameManager* manager = GameManager::Instance();
  if (manager && manager->CurrentState() == GameManager::State::Type::Match3Playing) SetCanPlay(true);
}

}  // namespace MF
