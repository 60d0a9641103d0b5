/*
 * Asks the player for a rating in two ways: the store's review flow, tried after a run of wins,
 * and a pop-up with rate, later and never buttons. A shown flow and the rate button both end in
 * PayReward, where the saved IsRated flag lets the reward through once. The never button sets the
 * same flag, which ends both the automatic asking and the reward.
 */
#include "Scripts/3rdParty/RateController.h"

#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/3rdParty/GoogleReviewManager.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/Configuration/MiscConfiguration.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Menus/Common/MoneyEarnAnimation.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/io/Application.h"

using MF::AnalyticsController;
using MF::FirebaseController;

// Counts the win before any check, so wins below FirstReviewLevel add to the streak too. With
// WinsBeforeReview at 3, the third win in a row is the first that can ask; asking does not reset
// the count, so a fourth win tries again if the flow was not shown.
void RateController::CheckRateUs() {
  ++s_consecutiveWinCount;
  auto* save = MF::Save::SaveGame::Instance();
  if (!save || save->SettingsData().IsRated || s_consecutiveWinCount < WinsBeforeReview ||
      save->GameData().LevelID < FirstReviewLevel || _isRateUsShowedInThisSession)
    return;
  GoogleReviewManager* review = _reviewManager.get();
  if (!review) return;
  // The flow may end after this component is gone; the answer is then dropped, with no events and
  // no reward.
  Engine::Ref<RateController> self(this);
  review->Review([self](bool shown) {
    if (RateController* rate = self.get()) rate->ReviewFinished(shown);
  });
}

void RateController::GameLost() { s_consecutiveWinCount = 0; }

void RateController::ReviewFinished(bool shown) {
  // A flow that was not shown leaves the session flag unset, so a later win may ask again.
  if (!shown) return;
  SendEvents("rate_us_displayed", "RateUs:PopUpDisplayed");
  _isRateUsShowedInThisSession = true;
  GiveReward();
}

void RateController::GiveReward() {
  if (PayReward()) SendRewardEvents();
}

bool RateController::PayReward() {
  auto* save = MF::Save::SaveGame::Instance();
  // The reward is given once, whichever way the game came to be rated.
  if (!save || save->SettingsData().IsRated) {
    Close();
    return false;
  }
  // The flag and the bullets both change before the one save, so that the saved progress holds
  // them together.
  save->SettingsData().IsRated = true;
  save->PlayerData().ChangeBullets(static_cast<float>(RateReward));
  MF::Save::SaveGame::SaveProgress();
  Close();
  // The animation is only decoration: without it or a start position the reward is already paid
  // and saved.
  if (MF::MoneyEarnAnimation* flight = MF::References::MoneyEarnAnimation(); flight && _moneyAnimBeginPos)
    flight->PlayBulletAnimation(_moneyAnimBeginPos->position());
  return true;
}

void RateController::SendRewardEvents() {
  if (auto* firebase = FirebaseController::Instance())
    firebase->SendMoneyEarnEvent(2, FirebaseController::ItemTypes::none, FirebaseController::CurrencyUsed::bullet,
                                 RateReward);
  if (auto* analytics = AnalyticsController::Instance())
    analytics->SendResourcesEvent(AnalyticsController::ResourceFlowType::Source, "Bullet",
                                  static_cast<float>(RateReward), "RateUs", "RateUs");
}

void RateController::Open() {
  SendEvents("rate_us_asked", "RateUs:Asked");
  if (_rateUsPop) _rateUsPop->SetActive(true);
}

void RateController::Close() {
  if (_rateUsPop) _rateUsPop->SetActive(false);
}

void RateController::RateClicked() {
  // The rate itself is told first, then what it paid.
  const bool paid = PayReward();
  SendEvents("rate_us_rate", "RateUs:Rate");
  if (paid) SendRewardEvents();
  // The store page opens even when nothing was paid, for example when IsRated was already set.
  if (auto misc = MF::Configs::MiscConfiguration(); misc && !misc->StorePageUrl.empty())
    Engine::Application::OpenURL(misc->StorePageUrl);
}

void RateController::LaterClicked() {
  SendEvents("rate_us_later", "RateUs:Later");
  Close();
}

void RateController::NeverClicked() {
  SendEvents("rate_us_never", "RateUs:Never");
  if (auto* save = MF::Save::SaveGame::Instance()) save->SettingsData().IsRated = true;
  Close();
}

// The services use different names for the same moment, and a missing one does not keep the other
// from getting its event.
void RateController::SendEvents(const char* firebaseEvent, const char* designEvent) {
  if (auto* firebase = FirebaseController::Instance()) firebase->SendCustomEvent(firebaseEvent);
  if (auto* analytics = AnalyticsController::Instance()) analytics->SendDesignEvent(designEvent);
}
