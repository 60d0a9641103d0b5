#pragma once
#include <string>
#include <vector>

namespace MF::Configuration {

// One hero: its base values and the formulas of its growth per level.
struct Hero {
  std::string HeroName;
  // Equal to its position in HeroConfiguration::Heroes.
  int HeroIndex = 0;
  float BaseHealth = 0;
  float BasePower = 0;
  // Authored for reference; no computation reads it.
  float BaseCost = 0;
  // The level id from which the hero can be bought.
  int UnlockLevel = 1;

  // Health at a hero level.
  float GetHeroHealth(int heroLevel) const;
  // Attack at a hero level.
  float GetHeroAttack(int heroLevel) const;
  // Bullets for the upgrade from a hero level to the next.
  float GetHeroCost(int heroLevel) const;
};

// The heroes and the level no hero can pass.
struct HeroConfiguration {
  int MaxHeroLevel = 1;
  std::vector<Hero> Heroes;
};

}  // namespace MF::Configuration
