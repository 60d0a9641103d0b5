#pragma once
// The daily reward: once a day a screen of face-down cards covers the menu; the player picks one
// and receives its reward, every card turns over, and a countdown shows the time until the next
// reward. The day is measured from the claim: the next reward comes RewardPeriod seconds after
// the saved claim time. While the screen shows, the menu strip neither drags nor swipes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/routine/Coroutine.h"
#include "engine/ui/Text.h"

namespace MF {

class DailyRewardItem;

class DailyRewardController : public Engine::Component {
 public:
  // Seconds from a claim to the next reward.
  static constexpr double RewardPeriod = 86400;

  // The countdown to the next reward.
  Engine::Ref<Engine::Text> _timeLeftText;
  // Shown after the claim; it closes the screen.
  Engine::Ref<Engine::GameObject> _claimRewardButton;
  // The full-screen reward screen.
  Engine::Ref<Engine::GameObject> _dailyRewardScreen;
  // The cards, at least the configured reward count of them.
  std::vector<Engine::Ref<DailyRewardItem>> _rewardItems;

  // True while the reward screen is shown.
  bool IsActive() const { return _dailyRewardScreen && _dailyRewardScreen->activeInHierarchy(); }
  // When the day's reward is still to be taken: shows the screen and deals the cards.
  void PrepareDailyScreen();
  // The claim button: hides the screen.
  void ClaimRewardClicked();

  void OnEnable() override;
  void Start() override;

 private:
  void SetRewards();
  // The amount for a kind, from a draw of 0..99 over its weighted amounts.
  static int GetRewardAmount(int rewardType);
  void RewardClaimed();
  void StartCountdown();
  Engine::Coroutine CountdownRoutine();
  void ShowTimeLeft(double remaining);

  Engine::CoroutineHandle _countdown;
};

}  // namespace MF
