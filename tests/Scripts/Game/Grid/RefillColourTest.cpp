#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Game/Grid/Blocks/SimpleBlock.h"
#include "Scripts/Game/Grid/Grid.h"
#include "tests/Scripts/Game/Grid/BoardFixture.h"

namespace MF::Test {
namespace {

using T = Kinds::Simple;
using Inputs = SimpleBlock::RefillInputs;

// Colours written as letters: G green, R red, B blue, P purple, Y yellow.
std::vector<T> Colours(const std::string& letters) {
  std::vector<T> out;
  for (char c : letters) {
    switch (c) {
      case 'G': out.push_back(T::Green); break;
      case 'R': out.push_back(T::Red); break;
      case 'B': out.push_back(T::Blue); break;
      case 'P': out.push_back(T::Purple); break;
      case 'Y': out.push_back(T::Yellow); break;
    }
  }
  return out;
}

std::vector<int> LossesAt(int level, int lost) {
  std::vector<int> losses(static_cast<size_t>(level + 1), 0);
  losses[static_cast<size_t>(level)] = lost;
  return losses;
}

struct RefillCase {
  const char* name;
  Inputs inputs;
  T randomColour;
  const char* expected;
};

const RefillCase kCases[] = {
    {"test switch, level 1", {true, 1, 0, T::None, {}}, T::None, "GRBPYGGGGGGGG"},
    {"test switch, level 2", {true, 2, 0, T::None, {}}, T::None, "GRBPYGGRR"},
    {"test switch, level 5", {true, 5, 0, T::None, {}}, T::None, "GRBPYGG"},
    {"test switch, level 4", {true, 4, 0, T::None, {}}, T::None, "GRBPYGGG"},
    {"test switch, level 20", {true, 20, 0, T::None, {}}, T::None, "GRBPYYYY"},
    {"test switch, level 7", {true, 7, 0, T::None, {}}, T::None, "GRBPYYY"},
    {"test switch, level 12", {true, 12, 0, T::None, {}}, T::None, "GRBPYBBB"},
    {"test switch, level 16", {true, 16, 0, T::None, {}}, T::None, "GRBPYPPP"},
    {"test switch, level 19", {true, 19, 0, T::None, {}}, T::None, "GRBPYRRR"},
    {"test switch, level 0", {true, 0, 0, T::None, {}}, T::None, "GRBPY"},
    {"test switch, level 21", {true, 21, 0, T::None, {}}, T::None, "GRBPY"},
    {"test switch ignores the level's goal", {true, 30, 8, T::Red, LossesAt(8, 9)}, T::None, "GRBPY"},
    {"colour goal up to level 20", {false, 0, 20, T::Blue, {}}, T::None, "GRBPYBB"},
    {"colour goal on level 8", {false, 0, 8, T::Green, {}}, T::None, "GRBPYGG"},
    {"level 21, no losses recorded", {false, 0, 21, T::Blue, {}}, T::None, "GRBPY"},
    {"level 21, loss list too short", {false, 0, 21, T::Blue, std::vector<int>(21, 9)}, T::None, "GRBPY"},
    {"level 25 is fixed", {false, 0, 25, T::Red, LossesAt(25, 9)}, T::None, "GGRBPPY"},
    {"level 30, red goal, 9 losses", {false, 0, 30, T::Red, LossesAt(30, 9)}, T::None, "GRBPYRRR"},
    {"8 losses", {false, 0, 30, T::Yellow, LossesAt(30, 8)}, T::None, "GRBPYYYY"},
    {"7 losses", {false, 0, 30, T::Yellow, LossesAt(30, 7)}, T::None, "GRBPYYY"},
    {"4 losses", {false, 0, 30, T::Purple, LossesAt(30, 4)}, T::None, "GRBPYPP"},
    {"3 losses, red", {false, 0, 30, T::Red, LossesAt(30, 3)}, T::None, "GRRBPPY"},
    {"2 losses, green", {false, 0, 30, T::Green, LossesAt(30, 2)}, T::None, "GGRBBPY"},
    {"2 losses, blue", {false, 0, 30, T::Blue, LossesAt(30, 2)}, T::None, "GRRBBPY"},
    {"2 losses, yellow", {false, 0, 30, T::Yellow, LossesAt(30, 2)}, T::None, "GGRBPYY"},
    {"2 losses, purple", {false, 0, 30, T::Purple, LossesAt(30, 2)}, T::None, "GRBBPPY"},
    {"1 loss", {false, 0, 30, T::Purple, LossesAt(30, 1)}, T::None, "GRBPY"},
    {"no colour goal: the drawn colour is favoured", {false, 0, 30, T::None, LossesAt(30, 3)}, T::Blue, "GRRBBPY"},
    {"no colour goal, many losses", {false, 0, 12, T::None, LossesAt(12, 8)}, T::Red, "GRBPYRRR"},
    {"no colour goal below level 20", {false, 0, 5, T::None, {}}, T::Green, "GRBPY"},
};

TEST(RefillColour, ListsByFlagLevelGoalAndLosses) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SimpleBlock::RefillColours(c.inputs, c.randomColour), Colours(c.expected));
  }
}

// A colour goal of the level, in the place the loader puts the written goal.
std::shared_ptr<Level::LevelData::BlockGoalData> ColourGoal(T colour) {
  auto goal = std::make_shared<Level::LevelData::BlockGoalData>();
  goal->Type = Level::LevelData::GoalData::GoalType::PopBlock;
  goal->BlockType = colour;
  return goal;
}

// Level 30 lost 9 times is being played, with a colour goal unless goalColour is None, while the
// save game names level 7 (the one the level-test switch reads).
void PlayLevel30(BoardFixture& f, bool levelTest, T goalColour) {
  SetLevelTest(levelTest);
  f.level->LevelID = 30;
  if (goalColour != T::None) f.level->Goals.push_back(ColourGoal(goalColour));
  f.save->GameData().LevelID = 7;
  f.save->StatsData().LevelLoseDict = LossesAt(30, 9);
}

TEST(RefillColour, LevelWithOnlyItsKillGoalHasNoColourGoal) {
  BoardFixture f;
  PlayLevel30(f, false, T::None);
  ASSERT_EQ(f.level->Goals.size(), 1u) << "the fixture's level holds only its kill goal";
  const auto in = SimpleBlock::CurrentRefillInputs();
  EXPECT_EQ(in.levelId, 30);
  EXPECT_EQ(in.goalColour, T::None);
  // Without a colour goal the favoured colour is drawn first: blue, then the last of base + 3 blue.
  f.tw.random().PushInt(3);
  f.tw.random().PushInt(7);
  EXPECT_EQ(SimpleBlock::GetSimpleBlock(), T::Blue);
}

TEST(RefillColour, SwitchOffReadsTheLevelItsSecondGoalAndItsLosses) {
  BoardFixture f;
  PlayLevel30(f, false, T::Red);
  const auto in = SimpleBlock::CurrentRefillInputs();
  EXPECT_FALSE(in.hexlingsLevelTest);
  EXPECT_EQ(in.levelId, 30);
  EXPECT_EQ(in.goalColour, T::Red);
  EXPECT_EQ(in.losses, LossesAt(30, 9));
  // Base list and three red: index 7 is red, index 4 yellow; no colour is drawn before the index.
  f.tw.random().PushInt(7);
  EXPECT_EQ(SimpleBlock::GetSimpleBlock(), T::Red);
  f.tw.random().PushInt(4);
  EXPECT_EQ(SimpleBlock::GetSimpleBlock(), T::Yellow);
}

TEST(RefillColour, SwitchOnReadsOnlyTheSavedLevel) {
  BoardFixture f;
  PlayLevel30(f, true, T::Red);
  const auto in = SimpleBlock::CurrentRefillInputs();
  EXPECT_TRUE(in.hexlingsLevelTest);
  EXPECT_EQ(in.gameLevelId, 7);
  // Level 7's list is the base list and two yellow: index 6 is yellow.
  f.tw.random().PushInt(6);
  EXPECT_EQ(SimpleBlock::GetSimpleBlock(), T::Yellow);
}

TEST(RefillColour, DrawIsUniformOverTheList) {
  BoardFixture f;
  // Level 0 without a goal uses the base list Green, Red, Blue, Purple, Yellow: index 3 is purple.
  f.tw.random().PushInt(0);  // the favoured colour drawn first (unused by the base list)
  f.tw.random().PushInt(3);
  EXPECT_EQ(SimpleBlock::GetSimpleBlock(), T::Purple);
}

TEST(RefillBlock, MissingColourTemplateEndsAfterBoundedDrawsWithAReport) {
  BoardFixture f;
  f.Build({". -"});
  for (int c = 1; c <= 5; ++c) f.RemoveBlockTemplate({Factory::BlockMakeType::Simple, static_cast<T>(c)});
  EXPECT_EQ(f.grid->SpawnRefillBlock(f.At(0, 0)), nullptr);
  EXPECT_EQ(f.At(0, 0)->Block(), nullptr) << "the cell is left for the repair";
  EXPECT_TRUE(f.tw.logs().Contains("no block made", Engine::LogType::Error));
  // With one colour back the cell is filled.
  f.AddBlockTemplate({Factory::BlockMakeType::Simple, T::Green});
  Block* made = nullptr;
  for (int i = 0; i < 10 && !made; ++i) made = f.grid->SpawnRefillBlock(f.At(0, 0));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(f.At(0, 0)->Block(), made);
  f.Settle();
  EXPECT_TRUE(f.Faults().empty());
}

}  // namespace
}  // namespace MF::Test
