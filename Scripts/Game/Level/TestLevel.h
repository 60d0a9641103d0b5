#pragma once
// One level delivered by remote configuration for an A/B test (the "all_levels" list, element i
// describing level i + 1). Plain records: the JSON keys are the field names. The reader and the
// level built from a record live beside the level generator.
#include <string>
#include <vector>

#include "Scripts/Game/Boosts/Boost.h"
#include "Scripts/Game/Factory/BlockMakeParams.h"
#include "Scripts/Game/Factory/ZombieMakeParams.h"
#include "Scripts/Game/Grid/Blocks/BlockKinds.h"

// One goal entry of a test level.
class Goals {
 public:
  int count = 0;
  // Not None: this entry's count is added to the kill goal.
  MF::Factory::ZombieType zombieType = MF::Factory::ZombieType::None;
  // Not None: a pop goal for blocks of this kind.
  MF::Factory::BlockMakeType blockType = MF::Factory::BlockMakeType::None;
  MF::Kinds::Canon canonType = MF::Kinds::Canon::None;
  MF::Kinds::Stone stoneType = MF::Kinds::Stone::None;
  MF::Kinds::WhiteRock rockType = MF::Kinds::WhiteRock::None;
  MF::Kinds::Converter converterType = MF::Kinds::Converter::None;
  MF::Kinds::MiniRocket miniRocketType = MF::Kinds::MiniRocket::None;
  MF::Kinds::Simple simpleBlockType = MF::Kinds::Simple::None;
};

// One group of zombies of a test level (only the count and the kind are used).
class Enemies {
 public:
  int count = 0;
  MF::Factory::ZombieType zombieType = MF::Factory::ZombieType::None;
  int goldValue = 2;
  int starValue = 160;
  float power = 5;
  float speed = 4;
  float health = 100;
  float stepSize = 7;
};

class TestLevel {
 public:
  // Informational only.
  int id = 0;
  int moves = 0;
  // Seven rows of eight characters, top row first.
  std::string grid;
  std::string bgId;
  std::vector<Goals> goals;
  std::vector<Enemies> enemies;
  // The boosts usable in this level.
  std::vector<MF::Boost::BoostType> availableBoostTypes;
};
