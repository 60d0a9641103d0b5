// The level flow with the level-test switch on: the remote test level is played in place of the
// level file, and a broken one gives way to the file.
#include <gtest/gtest.h>

#include <algorithm>

#include "GrimletLevels/Scripts/Canon.h"
#include "GrimletLevels/Scripts/Converter.h"
#include "GrimletLevels/Scripts/MiniRocket.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Level/TestLevel.h"
#include "tests/Scripts/Game/Managers/LevelFlowFixture.h"

namespace MF::Test {

namespace {

using Type = GameManager::State::Type;

// Level 1 of the remote list: nine moves, two Z1, a red goal and a kill goal, and a board with
// the pieces only test levels hold.
std::shared_ptr<TestLevel> RemoteLevel() {
  auto level = std::make_shared<TestLevel>();
  level->moves = 9;
  level->bgId = "2";
  // The pieces join into one string of seven rows, each with seven cells and a closing dash, 56
  // characters in all. The last row is row 0 of the board: its n and D become the canons at (0, 0)
  // and (1, 0), and its b the mini rocket at (4, 0). The L in the fifth row is the branch at (1,
  // 2).
  level->grid =
      "3333333-"
      "1122113-"
      "4455445-"
      "1122113-"
      "4L55V45-"
      "1122C13-"
      "nD22b13-";
  Goals red;
  red.count = 5;
  red.blockType = Factory::BlockMakeType::Simple;
  red.simpleBlockType = Kinds::Simple::Red;
  Goals kill;
  kill.count = 2;
  kill.zombieType = Factory::ZombieType::Z1;
  level->goals = {red, kill};
  // A single entry for two zombies, from which the test expects two waves.
  level->enemies = {Enemies{2, Factory::ZombieType::Z1}};
  return level;
}

// Looks for a part of the text in all reports so far, so cases that share a fixture need texts
// that differ.
bool Reported(const LevelFlowFixture& f, const std::string& part) {
  const auto reports = f.Reports();
  return std::any_of(reports.begin(), reports.end(),
                     [&](const std::string& r) { return r.find(part) != std::string::npos; });
}

class TestLevelFlow : public ::testing::Test {
 protected:
  TestLevelFlow() {
    f.SetBands(3, 5, 7, /*levelTest=*/true);
    // Level 1 is entry 0 of this list.
    Configs::FeatureConfiguration()->AllLevels = {RemoteLevel()};
  }
  // Gives the stored level itself, so a change made through it is what the next StartLevel reads.
  TestLevel& Record() { return *Configs::FeatureConfiguration()->AllLevels[0]; }

  LevelFlowFixture f;
};

TEST_F(TestLevelFlow, TheRemoteLevelIsPlayedInPlaceOfTheLevelFile) {
  f.StartLevel(1);
  EXPECT_EQ(f.State(), Type::Match3Playing);
  auto level = f.Level();
  EXPECT_EQ(level->LevelID, 1);
  EXPECT_EQ(level->RemainingMoves, 9) << "the file's level 1 has 12";
  EXPECT_EQ(level->BgID, "2");
  ASSERT_EQ(level->Goals.size(), 2u);
  EXPECT_EQ(level->Goals[1]->Type, Level::LevelData::GoalData::GoalType::KillZombie);
  EXPECT_EQ(level->Waves.size(), 2u);
  EXPECT_NE(f.BlockAt<MF::Canon>(0, 0), nullptr);
  EXPECT_NE(f.BlockAt<MF::Canon>(1, 0), nullptr);
  EXPECT_NE(f.BlockAt<MF::MiniRocket>(4, 0), nullptr);
  EXPECT_NE(f.BlockAt<MF::Converter>(4, 1), nullptr);
  EXPECT_NE(f.BlockAt<MF::MiniRocket>(4, 2), nullptr);
  EXPECT_TRUE(f.At(1, 2)->HasBranch());
  EXPECT_EQ(f.At(1, 2)->Block(), nullptr) << "a branch cell holds no block";
  EXPECT_TRUE(f.At(0, 2)->HasBranch()) << "the wall joins the cell on its left";
  EXPECT_TRUE(f.Reports().empty());

  f.PlayMove();
  // The first move is taken from the remote level's nine.
  EXPECT_EQ(f.Level()->RemainingMoves, 8);
  EXPECT_EQ(f.State(), Type::Match3Playing);
}

TEST_F(TestLevelFlow, ABrokenRemoteLevelGivesWayToTheLevelFile) {
  struct Case {
    const char* what;
    void (*breakIt)(TestLevel&);
    const char* report;
  };
  // Each case spoils one thing: an enum value out of range, a character in column 3 of the top
  // row, or a grid cut from 56 characters to 30, which ends inside the fourth row. The last case
  // names no report, so only the fallback is checked.
  const Case cases[] = {
      {"out of range", [](TestLevel& r) { r.enemies[0].zombieType = Factory::ZombieType(77); }, "is refused"},
      {"undefined character", [](TestLevel& r) { r.grid[3] = '!'; }, "Undefined block type: ! in level: 1"},
      {"short grid", [](TestLevel& r) { r.grid.resize(30); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new level for each case, so the damage done by the one before does not carry over.
    Configs::FeatureConfiguration()->AllLevels = {RemoteLevel()};
    c.breakIt(Record());
    f.StartLevel(1);
    EXPECT_EQ(f.State(), Type::Match3Playing);
    // Twelve moves against the remote level's nine tell which of the two was played.
    EXPECT_EQ(f.Level()->RemainingMoves, 12) << "the file's level 1";
    if (c.report) {
      EXPECT_TRUE(Reported(f, c.report));
    }
  }
}

}  // namespace

}  // namespace MF::Test
