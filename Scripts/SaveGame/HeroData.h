#pragma once
#include <vector>

#include "engine/event/Event.h"

namespace MF::Save {

// The heroes the player owns and their levels.
class HeroData {
 public:
  // The number of heroes HeroLevels holds.
  static constexpr int HeroCount = 11;

  // The hero taken into levels.
  int SelectedHeroIndex = 0;
  // Level of each hero; 0 = not owned (hero 0 starts at level 1).
  std::vector<int> HeroLevels = DefaultHeroLevels();

  // Raised after a hero's level rose.
  static inline Engine::Event<> HeroUpgraded;

  // Raises a hero one level and charges the bullets; false (and nothing changed) at the maximum.
  bool UpgradeHero(int heroIndex, int maxHeroLevel, float heroCost);

  // The hero levels of a new player.
  static std::vector<int> DefaultHeroLevels();
};

}  // namespace MF::Save
