#include "Scripts/Configuration/HeroConfiguration.h"

#include <cmath>

namespace MF::Configuration {

// The growth formulas run in 32-bit floats (and 32-bit ints for the cost) so that the shown
// values match the authored balance tables exactly.
float Hero::GetHeroHealth(int heroLevel) const {
  const int l = heroLevel;
  return std::floor(static_cast<float>(l * l) * 1.3f) +
         (BaseHealth + static_cast<float>(HeroIndex * HeroIndex) + static_cast<float>(8 * l));
}

float Hero::GetHeroAttack(int heroLevel) const {
  const int l = heroLevel;
  return std::floor(static_cast<float>(l * l) * 1.2f) +
         (BasePower + static_cast<float>(HeroIndex * HeroIndex) + static_cast<float>(5 * l));
}

float Hero::GetHeroCost(int heroLevel) const {
  const int l = heroLevel;
  return static_cast<float>((l + 2) * (l + 2) * (HeroIndex + 1) * 100);
}

}  // namespace MF::Configuration
