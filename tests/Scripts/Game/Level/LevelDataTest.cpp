/*
 * Checks the rules the level model keeps by itself: when a level is valid, how goal progress and
 * score change together, and which pieces a goal accepts. The validity and progress tests start
 * from a small parsed level and change it, using the configuration and save data of LevelFileTest.
 * The matching tests need no level and fill in bare goal objects. The diagnostic texts of the make
 * parameters are compared at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Configuration/Configs.h"
#include "Scripts/Game/Factory/CharacterMakeParams.h"
#include "Scripts/Game/Level/LevelFileParser.h"
#include "tests/Scripts/Game/Level/LevelTestSupport.h"

namespace {

using namespace MF;
using Level::LevelData;

// Parses a fresh valid level on each call, so a test may damage its copy freely. Goals[0] is the
// kill goal from the wave and Goals[1] asks for four red blocks, from the lines "4" and "b".
std::shared_ptr<LevelData> SmallLevel() {
  std::string rows;
  for (int i = 0; i < 7; ++i) rows += "- - - - - - -\n";
  return Level::LevelFileParser::Parse("1\n4\nb\n1\n20\n-\n-\nW\n1 2\n#\n" + rows + "E\n", 1,
                                       std::vector<Configuration::Zombies>(16))
      .Level;
}

class LevelDataTest : public Test::LevelFileTest {};

TEST_F(LevelDataTest, ValidNeedsAnIdABoardOfDescribedCellsGoalsAndWaves) {
  auto features = Configs::FeatureConfiguration();
  ASSERT_TRUE(features);
  // The flag lives in the shared configuration and is put back at the end. The checks in between
  // are EXPECT and not ASSERT, so a failure does not leave the test before the restore.
  const bool testFlag = features->HexlingsLevelTest;
  // With the flag on, a level without waves is valid, and the "no waves" case below would fail.
  features->HexlingsLevelTest = false;

  EXPECT_TRUE(SmallLevel()->IsValid());
  EXPECT_FALSE(LevelData().IsValid()) << "a new model";
  const struct {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing; each gets the level
    // to damage as its argument.
    void (*spoil)(LevelData&);
  } cases[] = {
      {"negative id", [](LevelData& l) { l.LevelID = -1; }},
      {"no goals", [](LevelData& l) { l.Goals.clear(); }},
      {"no waves", [](LevelData& l) { l.Waves.clear(); }},
      {"one undescribed cell", [](LevelData& l) { l.GridMakeParams.At(6, 6) = Factory::SlotMakeParams{}; }},
      {"columns that do not match the width", [](LevelData& l) { l.GridMakeParams.SlotColumns.pop_back(); }},
      {"a short column", [](LevelData& l) { l.GridMakeParams.SlotColumns[2].SlotMakeParams.pop_back(); }},
  };
  // Each case damages one thing in a new level, so a rejection has a single cause. The undescribed
  // cell is (6, 6), the last one, which a check that stops early would miss; the short column
  // keeps the column count right and breaks only the height.
  for (const auto& c : cases) {
    auto level = SmallLevel();
    c.spoil(*level);
    EXPECT_FALSE(level->IsValid()) << c.what;
  }
  // A hole (slot type Invisible, no block) is a described cell.
  auto holed = SmallLevel();
  holed->GridMakeParams.At(0, 0) = Factory::SlotMakeParams{Factory::SlotMakeType::Invisible, {}, {}, {}, {}};
  EXPECT_TRUE(holed->IsValid());

  features->HexlingsLevelTest = true;
  auto noWaves = SmallLevel();
  noWaves->Waves.clear();
  EXPECT_TRUE(noWaves->IsValid()) << "test levels may come without waves";
  features->HexlingsLevelTest = testFlag;
}

TEST_F(LevelDataTest, ProgressAddsScoreFirstAndIsNeverClamped) {
  auto level = SmallLevel();
  // MakeProgress is called on the goal alone, yet raises the level's score, so the level has to be
  // the current one in the save data first.
  save->SetLevelData(level);
  auto& goal = *level->Goals[1];
  std::vector<int> progressSeen;
  // The listener records the goal's progress at each announcement, which makes the order of score
  // and progress visible.
  auto sub = LevelData::ScoreChanged.Subscribe([&] { progressSeen.push_back(goal.Progress); });

  goal.MakeProgress(3, true);
  EXPECT_EQ(level->Score, 45);
  EXPECT_EQ(progressSeen, std::vector<int>{0}) << "a score listener sees the progress before the step";
  // With false the step counts towards the goal but gives no points: the score stays at 45 while
  // progress goes from 3 to 5, one past the count of 4.
  goal.MakeProgress(2, false);
  EXPECT_EQ(level->Score, 45);
  EXPECT_EQ(goal.Progress, 5);
  EXPECT_TRUE(goal.IsCompleted()) << "progress past the count stays complete";

  level->IncreaseScore(0);
  // The two announcements are the scored step and this zero change. The step without score made
  // none, or there would be three.
  EXPECT_EQ(progressSeen.size(), 2u) << "a zero change still announces";
  level->IncreaseMaxScore(100);
  EXPECT_EQ(level->MaxScore, 100);
  // Raising the maximum score does not announce ScoreChanged, so the listener has still run only
  // twice.
  EXPECT_EQ(progressSeen.size(), 2u);

  LevelData::ZombieGoalData none;
  EXPECT_TRUE(none.IsCompleted()) << "a kill goal of 0 is met from the start";
  EXPECT_EQ(level->Goals[1]->ToString(), "Type: PopBlock\nCount: 4\nProgress: 5\n");
}

TEST(GoalMatchTest, EachGoalKindCountsOnlyItsOwnPieces) {
  using K = Kinds::Obstacle;
  LevelData::BlockGoalData blank;
  // Left at its defaults (each kind's own None, whose number differs by kind) it matches nothing.
  EXPECT_FALSE(blank.IsSimpleBlockGoal() || blank.IsSlimeGoal());
  // The getter must return the None of its own kind. A None taken over from another kind as a
  // number could turn into a real colour.
  EXPECT_EQ(blank.GetSimpleBlockType(), Kinds::Simple::None);
  EXPECT_FALSE(blank.IsCurrentCombo(Kinds::Simple::None) || blank.IsCurrentCombo(Kinds::Simple::Red));
  EXPECT_FALSE(blank.IsCurrentCombo(Kinds::Stone::Full) || blank.IsCurrentCombo(Kinds::Stone::None));
  // Asking with None is tested next to a real value in these checks, because a plain equality test
  // would let an unset goal match an unset piece.
  EXPECT_FALSE(blank.IsCurrentCombo(Kinds::Slime::Slime) || blank.IsCurrentCombo(Kinds::Slime::None));
  EXPECT_FALSE(blank.IsCurrentCombo(Kinds::TeddyBear::Open) || blank.IsCurrentCombo(Kinds::TeddyBear::None));
  EXPECT_FALSE(blank.IsCurrentCombo(Kinds::Collectible::None) || blank.IsCurrentCombo(Kinds::Collectible::Steak));
  EXPECT_FALSE(blank.IsCurrentCombo(Kinds::WhiteRock::Full) || blank.IsCurrentCombo(Kinds::WhiteRock::None));
  EXPECT_FALSE(blank.IsCurrentCombo(Kinds::Canon::None) || blank.IsCurrentCombo(Kinds::Converter::None) ||
               blank.IsCurrentCombo(Kinds::MiniRocket::None));
  EXPECT_FALSE(blank.IsCurrentCombo(Kinds::Rocket::Horizontal) || blank.IsCurrentCombo(Kinds::Magnet::Red) ||
               blank.IsCurrentCombo(K::Ice));
  EXPECT_EQ(blank.GetObstacleType(), K::None);

  LevelData::BlockGoalData red;
  red.BlockType = Kinds::Simple::Red;
  EXPECT_TRUE(red.IsSimpleBlockGoal());
  EXPECT_TRUE(red.IsCurrentCombo(Kinds::Simple::Red));
  EXPECT_FALSE(red.IsCurrentCombo(Kinds::Simple::Blue));
  // The kind of the piece takes part in the match, not just its colour.
  EXPECT_FALSE(red.IsCurrentCombo(Kinds::Magnet::Red)) << "a red magnet is not a red block";

  // Stones and white rocks count in any damage stage; a teddy bear only once it is open.
  LevelData::BlockGoalData stone, rock, bear;
  // The goal is stored with the Full stage, but that only marks the kind; the stage of the piece
  // asked about is ignored.
  stone.StoneType = Kinds::Stone::Full;
  rock.RockType = Kinds::WhiteRock::Full;
  bear.TeddyBearType = Kinds::TeddyBear::Open;
  for (auto t : {Kinds::Stone::Full, Kinds::Stone::DamagedLittle, Kinds::Stone::DamagedMore})
    EXPECT_TRUE(stone.IsCurrentCombo(t));
  EXPECT_TRUE(rock.IsCurrentCombo(Kinds::WhiteRock::Full) && rock.IsCurrentCombo(Kinds::WhiteRock::Damaged));
  EXPECT_TRUE(bear.IsCurrentCombo(Kinds::TeddyBear::Open));
  // Here the stage does matter, so hits on a closed bear must not count as progress.
  EXPECT_FALSE(bear.IsCurrentCombo(Kinds::TeddyBear::Closed));
  EXPECT_FALSE(stone.IsSimpleBlockGoal() || stone.IsCurrentCombo(Kinds::WhiteRock::Full));

  LevelData::BlockGoalData slime;
  slime.SlimeType = Kinds::Slime::Slime;
  EXPECT_TRUE(slime.IsSlimeGoal() && slime.IsCurrentCombo(Kinds::Slime::Slime));

  LevelData::ComboGoalData vertical;
  vertical.RocketType = Kinds::Rocket::Vertical;
  EXPECT_TRUE(vertical.IsCurrentCombo(Kinds::Rocket::Vertical));
  // A rocket goal is tied to its direction, unlike the stone goal, which accepts each stage.
  EXPECT_FALSE(vertical.IsCurrentCombo(Kinds::Rocket::Horizontal) || vertical.IsCurrentCombo(Kinds::Magnet::Red));

  LevelData::SlotGoalData ice;
  ice.ObstacleType = K::Ice;
  EXPECT_EQ(ice.GetObstacleType(), K::Ice);
  EXPECT_TRUE(ice.IsCurrentCombo(K::Ice));
  EXPECT_FALSE(ice.IsCurrentCombo(K::Grass) || ice.IsCurrentCombo(Kinds::Simple::Red));
}

TEST(MakeParamsTest, DiagnosticTexts) {
  // These texts are compared letter for letter, labels and closing line break included, so a
  // change to a label must be made here too.
  Factory::ZombieMakeParams zombie;
  zombie.ZombieType = Factory::ZombieType::Z11;
  zombie.Lane = 3;
  EXPECT_EQ(zombie.ToString(), "ZombieType: Z11\nLane: 3\n");
  // A negative health is a marker for full health and not an amount, so code using the field has
  // to test for it first.
  EXPECT_EQ(zombie.Health, -1.0f) << "full health unless said otherwise";
  Factory::CharacterMakeParams hero{Factory::CharacterType::Jennifer, 7, -1};
  EXPECT_EQ(hero.ToString(), "CharacterType: Jennifer\nCharacterLevel: 7\nHeatlh: -1\n");
  // A number without a named zombie type gives a null pointer and not an empty text, so callers
  // must check before printing it.
  EXPECT_EQ(Factory::NameOf(static_cast<Factory::ZombieType>(17)), nullptr);
}

}  // namespace
