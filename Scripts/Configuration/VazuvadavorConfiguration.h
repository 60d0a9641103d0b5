#pragma once
#include <string>
#include <vector>

namespace MF::Configuration {

// One zombie kind of the almanac, with its combat values.
struct Zombies {
  std::string Name;
  // The zombie kind minus one: the index into the kill and encounter statistics.
  int ZombieId = 0;
  float Life = 0;
  float Power = 0;
  float Speed = 1;
  // Divisor of the lane length that gives one step.
  float StepSize = 1;
  // Bullets paid for a kill.
  int GoldValue = 0;
  // Score points for a kill.
  int StarValue = 0;
  // Sprite paths under content/ (almanac picture and slider picture).
  std::string Sprite;
  std::string SliderItemSprite;
};

// One board colour item of the almanac.
struct Items {
  std::string Name;
  // The colour it stands for, as the value of the simple block's colour (Red 1 ... Purple 5).
  int BlockType = 0;
  // Translation keys of the name and the explanation.
  std::string NameKey;
  std::string ExplanationKey;
  // Hit strength per block of this colour.
  float Power = 0;
  std::string Sprite;
  std::string SliderItemSprite;
  std::string ExplanationSprite;
};

// One boost kind of the almanac.
struct Boosts {
  std::string Name;
  // The boost kind, as the value of the boost's type (Bullet 1 ... Red 5).
  int BoostType = 0;
  std::string NameKey;
  std::string ExplanationKey;
  // The hero's skeletal animation for this boost.
  std::string AnimationName;
  float Power = 0;
  std::string Sprite;
  std::string SliderItemSprite;
};

// The almanac and the combat values of zombies, board items and boosts.
struct VazuvadavorConfiguration {
  std::vector<Configuration::Zombies> Zombies;
  std::vector<Configuration::Items> Items;
  std::vector<Configuration::Boosts> Boosts;
};

}  // namespace MF::Configuration
