/*
 * Checks the damage formulas against numbers worked out by hand from small configurations built in
 * code. The fixture selects hero 1 at level 0 in the save game, then gives the calculator its
 * item, boost, critical and hero tables. Block damage is the hero's attack plus count times item
 * power; from the first band upwards that sum is multiplied and its fraction dropped. The save
 * data may change after setup, since the calculator looks up the selected hero when asked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "Scripts/Game/Arena/DamageCalculator.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

using Configuration::CriticalDamageConfiguration;
using Configuration::HeroConfiguration;
using Configuration::VazuvadavorConfiguration;

// Bands 5 / 8 / 11 with multipliers 1.5 / 2 / 3, a hero whose attack is 10 at its saved level,
// yellow items of power 2.5 and one Bullet boost of power 150.
class DamageCalculatorTest : public ::testing::Test {
 protected:
  DamageCalculatorTest() {
    save = Engine::GameObject::Create("SaveGame")->AddComponent<Save::SaveGame>();
    save->HeroData().SelectedHeroIndex = 1;
    save->HeroData().HeroLevels[1] = 0;
    auto heroes = std::make_shared<HeroConfiguration>();
    // Two entries make 0 and 1 the valid hero indices, which the out-of-range test relies on.
    heroes->Heroes.resize(2);
    heroes->Heroes[1].HeroIndex = 1;
    heroes->Heroes[1].BasePower = 9;  // level 0: 9 + 1 * 1
    auto critical = std::make_shared<CriticalDamageConfiguration>();
    critical->CriticalDamageInfo = {5, 8, 11, 1.5f, 2, 3};
    auto conf = std::make_shared<VazuvadavorConfiguration>();
    conf->Items.push_back({.BlockType = static_cast<int>(Kinds::Simple::Yellow), .Power = 2.5f});
    // A second Yellow record, there to show that the first one wins. If this one were used, a
    // count of 3 would give 10 + 3 x 99 = 307 instead of 17.5.
    conf->Items.push_back({.BlockType = static_cast<int>(Kinds::Simple::Yellow), .Power = 99});
    conf->Boosts.push_back({.BoostType = static_cast<int>(Boost::BoostType::Bullet), .Power = 150});
    calculator = Engine::GameObject::Create("DamageCalculator")->AddComponent<DamageCalculator>();
    calculator->SetConfigurations(conf, critical, heroes);
  }

  // As a member, the world exists before the constructor body creates objects in it.
  TestWorld tw;
  Save::SaveGame* save = nullptr;
  DamageCalculator* calculator = nullptr;
};

TEST_F(DamageCalculatorTest, BlockDamageByBandTruncatesOnlyMultipliedResults) {
  struct Case {
    int count;
    float damage;
  };
  // Counts 4 and 5, 7 and 8, 10 and 11 stand on either side of a band's edge, so they show that
  // each bound belongs to its own band. For 5 the sum is 10 + 5 x 2.5 = 22.5, which becomes 33.75
  // and is cut to 33.
  const Case cases[] = {
      {3, 17.5f},           // below the first band: the base, fractions kept
      {4, 20},    {5, 33},  // 22.5 x 1.5 = 33.75
      {7, 41},              // 27.5 x 1.5 = 41.25
      {8, 60},              // 30 x 2
      {10, 70},             // 35 x 2
      {11, 112},            // 37.5 x 3 = 112.5
      {0, 10},              // the hero's attack alone
  };
  // EXPECT lets the remaining rows run after a mismatch, and the streamed count tells which row
  // failed.
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(calculator->CalculateBlockDamage(Kinds::Simple::Yellow, c.count), c.damage) << c.count;
}

TEST_F(DamageCalculatorTest, PowersComeFromTheFirstRecordOrTheirDefaults) {
  EXPECT_FLOAT_EQ(calculator->GetHeroAttackPower(), 10);
  EXPECT_FLOAT_EQ(calculator->GetItemAttackPower(Kinds::Simple::Yellow), 2.5f);
  // Red has no item record, so its power falls back to 1.
  EXPECT_FLOAT_EQ(calculator->GetItemAttackPower(Kinds::Simple::Red), 1);
  EXPECT_FLOAT_EQ(calculator->GetBoostAttackPower(Boost::BoostType::Bullet), 150);
  // Bomb has no boost record either; the default for boosts is 100, not the 1 used for items.
  EXPECT_FLOAT_EQ(calculator->GetBoostAttackPower(Boost::BoostType::Bomb), 100);
  EXPECT_FLOAT_EQ(calculator->CalculateBoostDamage(Boost::BoostType::Bullet), 250);
  // An item without a record hits with power 1: 10 + 4 x 1.
  EXPECT_FLOAT_EQ(calculator->CalculateBlockDamage(Kinds::Simple::Blue, 4), 14);
}

TEST_F(DamageCalculatorTest, ASelectedHeroOutsideTheConfigurationIsAnErrorNotAStrayRead) {
  // Changed after SetConfigurations, so the bad index is met during the call below rather than at
  // setup.
  save->HeroData().SelectedHeroIndex = 7;
  EXPECT_THROW(calculator->GetHeroAttackPower(), std::out_of_range);
}

}  // namespace
}  // namespace MF::Test
