#pragma once
#include "engine/event/Event.h"

namespace MF::Save {

// The daily reward's state.
class DailyData {
 public:
  // The daily reward has been taken.
  bool RewardCollected = false;
  // When it was last taken, in seconds since 1970-01-01 00:00 UTC.
  double LastCollectedTime = 0;

  // Raised when the reward is claimed.
  static inline Engine::Event<> DailyRewardCollected;

  // Stamps the claim time, marks the reward taken and announces it.
  void RewardClaimed();
};

}  // namespace MF::Save
