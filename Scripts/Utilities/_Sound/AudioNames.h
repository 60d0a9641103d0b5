#pragma once
#include <string>

namespace MF {

// The sound effects callers ask the sound service for; each names one clip (or a list to pick from).
// The values are fixed: callers and content refer to them by number.
enum class AudioNames {
  DailyReward = 0,
  MenuSlideLeft = 1,
  MenuSlideRight = 2,
  GetHealth = 3,
  ButtonClick = 4,
  Chain = 5,
  Boss = 6,
  HeroUpgrade = 7,
  Boost = 8,
  StoneBreak = 9,
  IceBreak = 10,
  Pop = 11,
  PlayerDamage = 12,
  PlayerDeath = 13,
  PlayerAttack = 14,
  ZombieDamage = 15,
  ZombieDeath = 16,
  ZombieAttack = 17,
  ZombieWalk = 18,
  AddEnergy = 19,
  SlimeSpread = 20,
  SlimePop = 21,
  YellowAttack = 22,
  PurpleAttack = 23,
  BlueAttack = 24,
  GreenAttack = 25,
  OneStar = 26,
  TwoStar = 27,
  ThreeStar = 28,
  Rocket = 29,
  CollectBullet = 30,
  CollectAntidote = 31,
  Win = 32,
  Lose = 33,
  YellowBoost = 34,
  BlueBoost = 35,
  GreenBoost = 36,
  PurpleBoost = 37,
  BubblePop = 38,
  GrassPop = 39,
};

// Number of AudioNames values.
inline constexpr int AudioNamesCount = 40;

// The value's name ("DailyReward"), or its number for a value outside the enumeration.
std::string ToString(AudioNames audioName);

}  // namespace MF
