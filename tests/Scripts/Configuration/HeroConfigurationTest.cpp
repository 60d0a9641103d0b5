/*
 * Checks the arithmetic of the configuration classes on small hand-made objects, without loading
 * an asset: hero health, attack and cost, the size of a chest reward row, and the weighted reward
 * draw. The expected values are worked out by hand, so a change to a formula shows up here.
 */
#include <gtest/gtest.h>

#include "Scripts/Configuration/ChestRewardConfiguration.h"
#include "Scripts/Configuration/HeroConfiguration.h"
#include "Scripts/Configuration/RewardItems.h"

namespace MF::Configuration {
namespace {

Hero MakeHero(int index, float baseHealth, float basePower) {
  Hero h;
  h.HeroIndex = index;
  h.BaseHealth = baseHealth;
  h.BasePower = basePower;
  return h;
}

TEST(HeroFormulas, MatchTheBalanceExamples) {
  const Hero hero0 = MakeHero(0, 100, 20);
  EXPECT_FLOAT_EQ(hero0.GetHeroHealth(1), 109);  // floor(1.3) + 100 + 0 + 8
  EXPECT_FLOAT_EQ(hero0.GetHeroCost(1), 900);
  EXPECT_FLOAT_EQ(MakeHero(2, 0, 0).GetHeroCost(3), 7500);
  // floor(9 * 1.2) = 10, + 20 + 0 + 15
  EXPECT_FLOAT_EQ(hero0.GetHeroAttack(3), 45);
  // Hero 3 at level 4: floor(16 * 1.3) = 20, + 150 + 9 + 32
  EXPECT_FLOAT_EQ(MakeHero(3, 150, 0).GetHeroHealth(4), 211);
}

TEST(HeroFormulas, LevelZeroIsTheBasePlusIndexSquared) {
  const Hero hero = MakeHero(3, 120, 30);
  // At level 0 the terms that grow with the level vanish, leaving the base and 3 * 3 = 9.
  EXPECT_FLOAT_EQ(hero.GetHeroHealth(0), 120 + 9);
  EXPECT_FLOAT_EQ(hero.GetHeroAttack(0), 30 + 9);
}

TEST(ChestRewards, RewardAmountIsTheLargerOfSpritesAndAmounts) {
  ChestRewards row;
  row.Sprites = {"a", "b", "c"};
  row.Amounts.resize(5);
  EXPECT_EQ(row.GetRewardAmount(), 5);
  row.Amounts.resize(1);
  EXPECT_EQ(row.GetRewardAmount(), 3);
}

TEST(RewardDraw, TakesTheFirstEntryWhoseRunningSumReachesTheDraw) {
  const std::vector<RewardItems> halves = {{10, 50}, {20, 50}};
  const std::vector<RewardItems> shortTable = {{0 + 7, 0}, {8, 30}};
  struct Case {
    const std::vector<RewardItems>* items;
    int draw;
    int amount;
  };
  // The running sums of halves are 50 and 100, so a draw of 50 still takes the first entry and 51
  // the second. In shortTable they are 0 and 30.
  const Case cases[] = {
      {&halves, 0, 10},     {&halves, 50, 10},    {&halves, 51, 20},
      {&halves, 99, 20},    {&shortTable, 0, 7},   // a draw of 0 takes the first entry even with weight 0
      {&shortTable, 30, 8}, {&shortTable, 31, 1},  // weights below 100: a draw above the sum gives 1
  };
  for (const Case& c : cases) EXPECT_EQ(RewardItems::DrawAmount(*c.items, c.draw), c.amount) << "draw " << c.draw;
  // An empty table gives the same fallback of 1.
  EXPECT_EQ(RewardItems::DrawAmount({}, 5), 1);
}

}  // namespace
}  // namespace MF::Configuration
