/*
 * Decides at menu start whether the day's reward is still open: if so it deals random cards,
 * otherwise it counts down to the next deal. The saved RewardCollected flag drives both paths.
 * When DailyRewardCollected is raised, the cards open, the claim button appears and the countdown
 * starts. When the countdown ends, the flag is cleared and the same dealing path runs again, so a
 * menu left open moves on to the next day by itself.
 */
#include "Scripts/Menus/Home/DailyRewardController.h"

#include <cstdint>
#include <string>

#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/Menus/Chests/RewardSprite.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/Home/DailyRewardItem.h"
#include "Scripts/SaveGame/SaveClock.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "Scripts/Utilities/_Sound/SoundController.h"
#include "engine/core/Random.h"
#include "engine/core/StringFormat.h"

namespace MF {

namespace {

constexpr int kRewardKinds = 5;
constexpr float kDealInterval = 0.05f;

using Localization::Text;

}  // namespace

void DailyRewardController::OnEnable() {
  WhileEnabled(Save::DailyData::DailyRewardCollected.Subscribe([this] { RewardClaimed(); }));
}

void DailyRewardController::Start() {
  // A menu tutorial keeps the screen to itself for this visit.
  if (auto* tutorial = ReferencesMenu::TutorialController(); tutorial && tutorial->IsTutorialActive()) return;
  Save::SaveGame* save = Save::SaveGame::Instance();
  if (!save) return;
  if (save->DailyData().RewardCollected) {
    StartCountdown();
    return;
  }
  PrepareDailyScreen();
  // No countdown runs while the reward waits to be taken, so the label shows the full 24 hours
  // that a claim will start.
  if (_timeLeftText) _timeLeftText->text = Engine::Format(Text("timerBase"), 24, 0, 0);
}

void DailyRewardController::PrepareDailyScreen() {
  Save::SaveGame* save = Save::SaveGame::Instance();
  // Guards against dealing over a reward already taken; CountdownRoutine has to clear the flag
  // before it calls this.
  if (!save || save->DailyData().RewardCollected) return;
  if (_dailyRewardScreen) _dailyRewardScreen->SetActive(true);
  SetRewards();
}

// Deals each card its own random kind and amount, so the same kind can appear more than once. The
// claim button is hidden until a card has been picked. Without a configuration the count is 0 and
// no card is dealt.
void DailyRewardController::SetRewards() {
  if (_claimRewardButton) _claimRewardButton->SetActive(false);
  const auto config = Configs::DailyRewardConfiguration();
  const int count = config ? config->RewardCount : 0;
  for (int i = 0; i < count && i < static_cast<int>(_rewardItems.size()); ++i) {
    const int type = Engine::Random::Range(0, kRewardKinds);
    const int amount = GetRewardAmount(type);
    // A kind missing from the configured rewards still makes a card, with no picture and an amount
    // of 1 from GetRewardAmount.
    const bool known = type < static_cast<int>(config->Rewards.size());
    auto sprite = known ? RewardSprite(config->Rewards[static_cast<size_t>(type)].RewardImage) : nullptr;
    // Cards pop in one after another: card 0 at once, card 3 after 0.15 seconds.
    if (DailyRewardItem* item = _rewardItems[static_cast<size_t>(i)].get())
      item->SetItem(static_cast<Configuration::DailyRewardTypes>(type), sprite, amount, kDealInterval * i);
  }
}

int DailyRewardController::GetRewardAmount(int rewardType) {
  const int draw = Engine::Random::Range(0, 100);
  const auto config = Configs::DailyRewardConfiguration();
  if (!config || rewardType < 0 || rewardType >= static_cast<int>(config->Rewards.size())) return 1;
  return Configuration::RewardItems::DrawAmount(config->Rewards[static_cast<size_t>(rewardType)].Items, draw);
}

// Every card is told to open, the picked one included; that one has already opened itself and
// ignores the second call.
void DailyRewardController::RewardClaimed() {
  for (const auto& item : _rewardItems)
    if (item) item->PlayOpenAnimation();
  if (_claimRewardButton) _claimRewardButton->SetActive(true);
  StartCountdown();
  if (auto* firebase = FirebaseController::Instance()) firebase->SendCustomEvent("daily_gift_collected");
  if (auto* analytics = AnalyticsController::Instance()) analytics->SendDesignEvent("DailyGiftCollected");
}

// Only closes the screen. The reward itself was granted when the card was picked.
void DailyRewardController::ClaimRewardClicked() {
  if (_dailyRewardScreen) _dailyRewardScreen->SetActive(false);
  PlaySound(AudioNames::DailyReward);
}

void DailyRewardController::StartCountdown() {
  // A coroutine needs an active, enabled component to run on, so the request is dropped otherwise.
  if (!isActiveAndEnabled()) return;
  // Two countdowns at once would both write the label and both deal new cards at the end, so the
  // old one is stopped first.
  if (_countdown) StopCoroutine(_countdown);
  _countdown = StartCoroutine(CountdownRoutine());
}

Engine::Coroutine DailyRewardController::CountdownRoutine() {
  Save::SaveGame* save = Save::SaveGame::Instance();
  if (!save) co_return;
  Save::DailyData& daily = save->DailyData();
  const double now = Save::SecondsSinceEpoch();
  // A claim stamped while the clock ran ahead would lock the reward until the clock caught up
  // with it: the day counts from now at the latest.
  if (daily.LastCollectedTime > now) daily.LastCollectedTime = now;
  // A claim made 3600 seconds ago leaves -3600 + 86400 = 82800 seconds, or 23 hours. A claim more
  // than a day old gives a negative number, which skips the loop and deals at once.
  double remaining = daily.LastCollectedTime - now + RewardPeriod;
  while (remaining >= 0) {
    // The clock is read only once, above; from here the time left falls by one for each real
    // second waited.
    co_await Engine::WaitForSecondsRealtime(1);
    remaining -= 1;
    ShowTimeLeft(remaining);
  }
  // The save is looked up again because up to a day of waiting lies between this and the first
  // lookup.
  if ((save = Save::SaveGame::Instance()) == nullptr) co_return;
  save->DailyData().RewardCollected = false;
  PrepareDailyScreen();
}

// Leaves out leading units that are zero: 3725 seconds show as 1, 2 and 5 through "timerBase", 125
// seconds as 2 and 5 through "timerBase2". The routine subtracts a second before it calls this, so
// the hours never go above 23.
void DailyRewardController::ShowTimeLeft(double remaining) {
  if (!_timeLeftText || remaining < 0) return;
  const auto total = static_cast<int64_t>(remaining);
  const int64_t hours = total / 3600 % 24, minutes = total / 60 % 60, seconds = total % 60;
  if (hours > 0) _timeLeftText->text = Engine::Format(Text("timerBase"), hours, minutes, seconds);
  else if (minutes > 0) _timeLeftText->text = Engine::Format(Text("timerBase2"), minutes, seconds);
  else if (seconds > 0) _timeLeftText->text = Engine::Format(Text("timerBase3"), seconds);
}

}  // namespace MF
