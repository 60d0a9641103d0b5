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
  const bool testFlag = features->HexlingsLevelTest;
  features->HexlingsLevelTest = false;

  EXPECT_TRUE(SmallLevel()->IsValid());
  EXPECT_FALSE(LevelData().IsValid()) << "a new model";
  const struct {
    const char* what;
    void (*spoil)(LevelData&);
  } cases[] = {
      {"negative id", [](LevelData& l) { l.LevelID = -1; }},
      {"no goals", [](LevelData& l) { l.Goals.clear(); }},
      {"no waves", [](LevelData& l) { l.Waves.clear(); }},
      {"one undescribed cell", [](LevelData& l) { l.GridMakeParams.At(6, 6) = Factory::SlotMakeParams{}; }},
      {"columns that do not match the width", [](LevelData& l) { l.GridMakeParams.SlotColumns.pop_back(); }},
      {"a short column", [](LevelData& l) { l.GridMakeParams.SlotColumns[2].SlotMakeParams.pop_back(); }},
  };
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
  save->SetLevelData(level);
  auto& goal = *level->Goals[1];
  std::vector<int> progressSeen;
  auto sub = LevelData::ScoreChanged.Subscribe([&] { progressSeen.push_back(goal.Progress); });

  goal.MakeProgress(3, true);
  EXPECT_EQ(level->Score, 45);
  EXPECT_EQ(progressSeen, std::vector<int>{0}) << "a score listener sees the progress before the step";
  goal.MakeProgress(2, false);
  EXPECT_EQ(level->Score, 45);
  EXPECT_EQ(goal.Progress, 5);
  EXPECT_TRUE(goal.IsCompleted()) << "progress past the count stays complete";

  level->IncreaseScore(0);
  EXPECT_EQ(progressSeen.size(), 2u) << "a zero change still announces";
  level->IncreaseMaxScore(100);
  EXPECT_EQ(level->MaxScore, 100);
  EXPECT_EQ(progressSeen.size(), 2u);

  LevelData::ZombieGoalData none;
  EXPECT_TRUE(none.IsCompleted()) << "a kill goal of 0 is met from the start";
  EXPECT_EQ(level->Goals[1]->ToString(), "Type: PopBlock\nCount: 4\nProgress: 5\n");
}

TEST(MakeParamsTest, DiagnosticTexts) {
  Factory::ZombieMakeParams zombie;
  zombie.ZombieType = Factory::ZombieType::Z11;
  zombie.Lane = 3;
  EXPECT_EQ(zombie.ToString(), "ZombieType: Z11\nLane: 3\n");
  EXPECT_EQ(zombie.Health, -1.0f) << "full health unless said otherwise";
  Factory::CharacterMakeParams hero{Factory::CharacterType::Jennifer, 7, -1};
  EXPECT_EQ(hero.ToString(), "CharacterType: Jennifer\nCharacterLevel: 7\nHeatlh: -1\n");
  EXPECT_EQ(Factory::NameOf(static_cast<Factory::ZombieType>(17)), nullptr);
}

}  // namespace
