#pragma once
// Decides when to ask the store for an in-app review after won levels and rewards the player
// once the review was shown. Not built yet: both calls do nothing.
#include "engine/core/Component.h"

class RateController : public Engine::Component {
 public:
  // A level was won (the won popup's stars are done).
  void CheckRateUs() {}
  // A level was lost: the wins in a row start again.
  void GameLost() {}
};
