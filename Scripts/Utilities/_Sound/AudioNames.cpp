/*
 * Turns a sound effect's value into its name by using the value as an index into a fixed table, so
 * the table must keep the order of the numbers in AudioNames.h.
 */
#include "Scripts/Utilities/_Sound/AudioNames.h"

#include <array>

namespace MF {

std::string ToString(AudioNames audioName) {
  // One name too few would still compile and leave a null pointer at the end, which cannot become
  // a std::string.
  static constexpr std::array<const char*, AudioNamesCount> kNames = {
      "DailyReward",  "MenuSlideLeft", "MenuSlideRight", "GetHealth",
      "ButtonClick",  "Chain",         "Boss",           "HeroUpgrade",
      "Boost",        "StoneBreak",    "IceBreak",       "Pop",
      "PlayerDamage", "PlayerDeath",   "PlayerAttack",   "ZombieDamage",
      "ZombieDeath",  "ZombieAttack",  "ZombieWalk",     "AddEnergy",
      "SlimeSpread",  "SlimePop",      "YellowAttack",   "PurpleAttack",
      "BlueAttack",   "GreenAttack",   "OneStar",        "TwoStar",
      "ThreeStar",    "Rocket",        "CollectBullet",  "CollectAntidote",
      "Win",          "Lose",          "YellowBoost",    "BlueBoost",
      "GreenBoost",   "PurpleBoost",   "BubblePop",      "GrassPop",
  };
  const int value = static_cast<int>(audioName);
  // A cast integer can lie outside the table, so it is tested before the lookup: 40 gives "40",
  // while 5 gives "Chain".
  if (value < 0 || value >= AudioNamesCount) return std::to_string(value);
  return kNames[static_cast<size_t>(value)];
}

}  // namespace MF
