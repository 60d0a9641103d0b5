#pragma once
// The daily reward: while its reward screen shows, the menu strip neither drags nor swipes.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace MF {

class DailyRewardController : public Engine::Component {
 public:
  // The full-screen reward screen.
  Engine::Ref<Engine::GameObject> _rewardScreen;

  // True while the reward screen is shown.
  bool IsRewardScreenActive() const { return _rewardScreen && _rewardScreen->activeInHierarchy(); }
};

}  // namespace MF
