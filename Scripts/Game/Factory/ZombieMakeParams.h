#pragma once
// The description of one zombie: which kind, where it spawns and its combat values. The level
// loaders fill the combat values from the kind's almanac record; the arena fills kind, lane and
// positions when it spawns the wave.
#include <string>

#include "engine/math/Vector.h"

namespace MF::Factory {

// The zombie kinds; the value selects the template, and value - 1 indexes the kind's almanac
// record and its statistics.
enum class ZombieType : int {
  None = 0,
  Z1 = 1,
  Z2 = 2,
  Z3 = 3,
  Z4 = 4,
  Z5 = 5,
  Z6 = 6,
  Z7 = 7,
  Z8 = 8,
  Z9 = 9,
  Z10 = 10,
  Z11 = 11,
  Z12 = 12,
  Z13 = 13,
  Z14 = 14,
  Z15 = 15,
  Z16 = 16,
};

// The highest zombie kind.
inline constexpr int MaxZombieType = 16;

// The kind's name ("Z7"), or nullptr for a number outside the list.
const char* NameOf(ZombieType v);

// One zombie to create.
struct ZombieMakeParams {
  Factory::ZombieType ZombieType = Factory::ZombieType::None;
  // Lane index 0 to 4; also selects the parent transform.
  int Lane = 0;
  // Health at creation; -1 means full (equal to Life).
  float Health = -1;
  // Local position at the lane's start that the zombie walks in to.
  Engine::Vector3 StartPos;
  // World position where the zombie is created.
  Engine::Vector3 SpawnPos;
  // Damage of one attack.
  float Power = 0;
  // Maximum health.
  float Life = 0;
  float Speed = 0;
  // Divisor of the lane length that gives one step.
  float StepSize = 0;
  // Bullets granted when it dies.
  int GoldValue = 0;
  // Score added when it dies.
  int StarValue = 0;

  // Diagnostic text: kind and lane.
  std::string ToString() const;
};

}  // namespace MF::Factory
