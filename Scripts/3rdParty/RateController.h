#pragma once
// Decides when to ask the store for an in-app review after won levels, and rewards the player
// once the review was shown: the game counts itself as rated and adds 1000 bullets. It also
// carries the classic rate-us popup (rate, later, never).
//
// Every next level reloads the game scene, so the wins in a row are counted over the whole run,
// not over one stay in the scene; a loss starts them again.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class GoogleReviewManager;

class RateController : public Engine::Component {
 public:
  // Wins in a row, and the first level, before the review is asked for.
  static constexpr int WinsBeforeReview = 3;
  static constexpr int FirstReviewLevel = 10;
  // The reward of a shown review or of the popup's rate button.
  static constexpr int RateReward = 1000;

  // The review-flow driver.
  Engine::Ref<GoogleReviewManager> _reviewManager;
  // Where the bullet reward's flight starts.
  Engine::Ref<Engine::Transform> _moneyAnimBeginPos;
  // The rate-us popup.
  Engine::Ref<Engine::GameObject> _rateUsPop;

  // A level was won (the won popup's stars are done): asks for the review when its time has come.
  void CheckRateUs();
  // A level was lost: the wins in a row start again.
  void GameLost();
  // The rate-us popup.
  void Open();
  void Close();
  void RateClicked();
  void LaterClicked();
  void NeverClicked();

  // Wins in a row in this run.
  static int ConsecutiveWinCount() { return s_consecutiveWinCount; }
  // The review was shown while this scene lives.
  bool RateUsShowedInThisSession() const { return _isRateUsShowedInThisSession; }

 private:
  void ReviewFinished(bool shown);
  // Pays the reward and sends its currency events (nothing when the game was rated already).
  void GiveReward();
  // Marks the game rated, adds the bullets and plays their flight, and hides the popup; false,
  // with the popup hidden and nothing paid, when the game was rated already.
  bool PayReward();
  // The currency-earn and resource events of the reward.
  void SendRewardEvents();
  void SendEvents(const char* firebaseEvent, const char* designEvent);

  static inline int s_consecutiveWinCount = 0;
  bool _isRateUsShowedInThisSession = false;
};
