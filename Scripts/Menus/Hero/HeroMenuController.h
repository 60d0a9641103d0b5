#pragma once
// The hero screen: for now only what the main menu asks of it, the count of heroes that can be
// upgraded and the announcement that the selected hero changed.
#include "engine/core/Component.h"
#include "engine/event/Event.h"

namespace MF {

class HeroMenuController : public Engine::Component {
 public:
  // The selected hero changed (avatar and level in the header follow it).
  static inline Engine::Event<> HeroChanged;

  // How many heroes the player can upgrade now (the badge on the hero button).
  int CheckHeroUpgradeable() const { return 0; }

  // Upgrades the shown hero (not built yet).
  void UpgradeButtonClicked() {}
  // Buys the shown hero when it is not owned, else selects it (not built yet).
  void SelectButtonClicked() {}
};

}  // namespace MF
