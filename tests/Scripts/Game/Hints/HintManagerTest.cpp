// The hint manager in a headless scene: when the countdown runs and for how long, which blocks
// pulse at its end, and what stops them (a touch, the setting, the level's end).
#include <gtest/gtest.h>

#include <vector>

#include "Scripts/Configuration/Configs.h"
#include "Scripts/Game/Hints/HintManager.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/SaveGame/SettingsData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/Scripts/Game/Managers/ChainFixture.h"
#include "tests/Scripts/Game/Managers/LevelFlowFixture.h"

namespace {

using namespace MF;
using Cell = std::pair<int, int>;

// Red cells (0,1), (1,1), (2,1) are the only chain of three.
const std::vector<std::string> kBoard = {"b b b c", "c a a d"};
// The cells are in column order, the order in which Pulsing() collects them, so the two lists
// compare equal without sorting.
const std::vector<Cell> kHint = {{0, 1}, {1, 1}, {2, 1}};

// The default idle time of the feature configuration.
constexpr int kWait = 5;

// A board with a hint manager on it and no countdown started by the constructor itself; a test
// begins one with ShowHint(). The level ID is saved before the wait is computed, so both use the
// same level.
class HintFixture : public MF::Test::ChainFixture {
 public:
  explicit HintFixture(int levelId = 12, const std::vector<std::string>& board = kBoard) {
    hints = Engine::GameObject::Create("HintManager")->AddComponent<HintManager>();
    references->SetHintManager(hints);
    save->GameData().LevelID = levelId;
    // The wait depends on the level, so tests step by this value instead of a fixed number: 5
    // seconds on level 10, but 5 + 11 = 16 on level 11.
    wait = HintManager::HintWait(kWait, levelId);
    Build(board);
    tw.StepSeconds(0.3);  // the starting drops land
  }

  HintManager* hints = nullptr;
  // The level's wait before a hint.
  double wait = 0;

  Block* BlockOf(Cell c) const { return At(c.first, c.second)->Block(); }
  // The scales are compared exactly. BlockOf() has no null check, so the cells asked about here
  // and in Pulsing() must hold a block; stones count as blocks.
  bool Resting(Cell c) const { return BlockOf(c)->transform()->localScale == BlockOf(c)->BaseScale; }
  // The cells whose blocks pulse: allowed to and away from their resting scale.
  std::vector<Cell> Pulsing() {
    std::vector<Cell> out;
    for (int col = 0; col < static_cast<int>(grid->Slots().size()); ++col)
      for (int row = 0; row < static_cast<int>(grid->Slots()[col].size()); ++row)
        if (BlockOf({col, row})->CanShake && !Resting({col, row})) out.push_back({col, row});
    return out;
  }
  // Runs the countdown out and half a second of the pulse.
  void ShowAndWait() {
    hints->ShowHint();
    tw.StepSeconds(wait + 0.5);
  }
};

TEST(HintManager, TheLongestChainPulsesWhenTheWaitRunsOutFromLevelElevenElevenSecondsLater) {
  struct Case {
    int level;
    double wait;
  };
  for (Case c : {Case{10, kWait}, Case{11, kWait + 11.0}}) {
    SCOPED_TRACE(c.level);
    HintFixture f(c.level);
    f.hints->ShowHint();
    EXPECT_TRUE(f.hints->IsCounting());
    // Samples lie on both sides of the deadline: 4.9 and 5.4 seconds for level 10, 15.9 and 16.4
    // for level 11.
    f.tw.StepSeconds(c.wait - 0.1);
    EXPECT_TRUE(f.Pulsing().empty());
    f.tw.StepSeconds(0.5);
    EXPECT_EQ(f.Pulsing(), kHint);
    EXPECT_FALSE(f.hints->IsCounting());
  }
}

TEST(HintManager, ShowHintRestartsTheCountdown) {
  HintFixture f;
  f.hints->ShowHint();
  f.tw.StepSeconds(f.wait - 1);
  f.hints->ShowHint();
  // By now 2 * wait - 2 seconds have passed since the first call, beyond its deadline, so an empty
  // result shows that the second call started the count afresh.
  f.tw.StepSeconds(f.wait - 1);
  EXPECT_TRUE(f.Pulsing().empty());
  f.tw.StepSeconds(1.5);
  EXPECT_EQ(f.Pulsing(), kHint);
}

TEST(HintManager, OfTwoEquallyLongChainsTheOneFromTheEarlierStartPulses) {
  // A red column on the left and a green one on the right, stones between: chains of three each.
  HintFixture f(12, {"b 0 c", "b 0 c", "b 0 c"});
  f.ShowAndWait();
  // A start in the middle of a column can reach just one neighbour, a chain of two, which is too
  // short to be listed. That leaves two starts for each of the two columns.
  ASSERT_EQ(f.hints->AllPaths().size(), 4u) << "each column from either end";
  EXPECT_EQ(f.Pulsing(), (std::vector<Cell>{{0, 0}, {0, 1}, {0, 2}}));
}

TEST(HintManager, NoCountdownWhileHintsAreSwitchedOffOrATutorialRunsOnItsLevel) {
  struct Case {
    const char* what;
    bool feature, setting;
    int level;
    bool tutorialActive, counts;
  };
  // The tutorial rows differ in one value at a time: the flag blocks the count on level 3, while
  // level 12 with the same flag still counts.
  for (Case c : {Case{"on", true, true, 12, false, true}, Case{"feature off", false, true, 12, false, false},
                 Case{"setting off", true, false, 12, false, false},
                 Case{"tutorial running on its level", true, true, 3, true, false},
                 Case{"tutorial finished on its level", true, true, 3, false, true},
                 Case{"tutorial flag on another level", true, true, 12, true, true}}) {
    SCOPED_TRACE(c.what);
    HintFixture f(c.level);
    Configs::FeatureConfiguration()->Hint = c.feature;
    f.save->SettingsData().IsHintOn = c.setting;
    f.tutorial->_isTutorialActive = c.tutorialActive;
    f.hints->ShowHint();
    EXPECT_EQ(f.hints->IsCounting(), c.counts);
    // The whole wait passes even where no count is expected, so a pulse that began without a
    // visible countdown would be caught too.
    f.tw.StepSeconds(f.wait + 0.5);
    EXPECT_EQ(f.Pulsing().empty(), !c.counts);
  }
}

TEST(HintManager, TouchingTheBoardStopsThePulseForGood) {
  HintFixture f;
  f.ShowAndWait();
  ASSERT_EQ(f.Pulsing(), kHint);
  // The pressed block is outside the hinted chain, so the stop cannot come from touching a pulsing
  // block.
  f.Press({3, 0});  // any block: the pointer's hit stops the hint
  for (Cell c : kHint) {
    EXPECT_FALSE(f.BlockOf(c)->CanShake);
    EXPECT_TRUE(f.Resting(c));
  }
  f.Release({3, 0});
  // Three seconds is shorter than kWait, so this looks for the old pulse resuming, not for a new
  // hint.
  f.tw.StepSeconds(3);
  for (Cell c : kHint) EXPECT_TRUE(f.Resting(c));
  EXPECT_EQ(f.hints->AllPaths().size(), 2u) << "the chain from either end stays until the next countdown";
}

TEST(HintManager, SwitchingTheSettingOffStopsEverythingAndOnAgainWaitsForTheNextTurn) {
  HintFixture f;
  f.ShowAndWait();
  ASSERT_EQ(f.Pulsing(), kHint);
  f.save->SettingsData().ChangeHint(false);
  // Unlike a touch, which keeps the paths found, switching the setting off also clears them.
  EXPECT_TRUE(f.hints->AllPaths().empty());
  // The scale is compared with its value at the moment of the stop, not with BaseScale: the check
  // is that it no longer moves.
  const auto frozen = f.BlockOf(kHint[0])->transform()->localScale;
  f.tw.StepSeconds(1);
  EXPECT_EQ(f.BlockOf(kHint[0])->transform()->localScale, frozen) << "the pulse stopped at once";

  f.hints->ShowHint();
  EXPECT_FALSE(f.hints->IsCounting());
  f.save->SettingsData().ChangeHint(true);
  EXPECT_FALSE(f.hints->IsCounting());
  f.hints->ShowHint();
  EXPECT_TRUE(f.hints->IsCounting());
}

TEST(HintManager, TheLevelsEndStopsTheCountdownAndThePulse) {
  HintFixture f;
  f.ShowAndWait();
  // The first countdown ended when the pulse began, so a second call is needed to have a count for
  // the level's end to stop.
  f.hints->ShowHint();
  ASSERT_TRUE(f.hints->IsCounting());
  const auto frozen = f.BlockOf(kHint[0])->transform()->localScale;
  GameManager::LevelEnded.Invoke(nullptr, GameManager::GameManagerEventArgs(true, false));
  EXPECT_FALSE(f.hints->IsCounting());
  f.tw.StepSeconds(1);
  EXPECT_EQ(f.BlockOf(kHint[0])->transform()->localScale, frozen) << "the pulse stopped";
}

TEST(HintManager, ABoardWithoutAChainOfThreeLogsNoSolution) {
  MF::Test::ChainFixture f;
  auto* hints = Engine::GameObject::Create("HintManager")->AddComponent<HintManager>();
  f.Build({"b b 0", "0 0 0"});  // two simple blocks: no recolouring gives a chain
  hints->ShowHint();
  // This test uses the plain fixture and leaves its level alone, so kWait is enough only as long
  // as that level adds no extra seconds.
  f.tw.StepSeconds(kWait + 0.5);
  EXPECT_TRUE(f.tw.logs().Contains("No solution", Engine::LogType::Error));
  EXPECT_TRUE(hints->AllPaths().empty());
  EXPECT_FALSE(f.BlockAt<Block>(0, 1)->CanShake);
}

TEST(HintManager, ASearchWithoutABoardLeavesItsStateDump) {
  HintFixture f;
  // The reference is cleared after the constructor has built the board and before the countdown,
  // so the search at its end is what meets the missing grid.
  f.references->SetGrid(nullptr);
  f.ShowAndWait();
  // The text is matched literally, and HintSearchTest expects the same dump from HintTreeSearch,
  // so a change of wording must be made in both tests.
  EXPECT_TRUE(
      f.tw.logs().Contains("HintManager | PrepareAllSolutions\nGrid: False\n_allPaths: True\n"
                           "_allPaths count: 0\n_solutionCheckLimiter: 0\n",
                           Engine::LogType::Error));
  EXPECT_TRUE(f.tw.logs().Contains("No solution", Engine::LogType::Error)) << "the search ends without a path";
}

TEST(HintManager, EveryReleaseRestartsTheCountdownAShortChainToo) {
  MF::Test::LevelFlowFixture f;
  auto* hints = Engine::GameObject::Create("HintManager")->AddComponent<HintManager>();
  f.references->SetHintManager(hints);
  f.save->GameData().LevelID = 12;
  f.StartLevel(MF::Test::MakeLevel(12, 5, kBoard, {MF::Test::KillGoal(2)}));
  ASSERT_TRUE(f.tw.RunUntil([&] { return hints->IsCounting(); })) << "the goal intro's end starts the count";
  const double wait = HintManager::HintWait(kWait, 12);
  // Two releases through the pointer, each too short to pop: two red blocks, then a single tap.
  f.tw.StepSeconds(wait - 1);
  // Two blocks do not pop, so the red row of three survives for the search at the end.
  f.Draw({{0, 1}, {1, 1}});
  f.tw.StepSeconds(wait - 1);
  EXPECT_TRUE(hints->IsCounting()) << "a given-up chain of two restarted the count";
  f.Draw({{3, 1}});
  f.tw.StepSeconds(wait - 1);
  EXPECT_TRUE(hints->IsCounting()) << "a tap restarted the count";
  EXPECT_EQ(f.drawer->GetChainCount(), 0);
  // With the wait - 1 seconds already stepped since the tap, this reaches wait + 0.5 and runs the
  // count out.
  f.tw.StepSeconds(1.5);
  EXPECT_FALSE(hints->IsCounting());
  // Paths exist only after a search, so the count ended by running out and was not merely
  // cancelled.
  EXPECT_FALSE(hints->AllPaths().empty());
}

}  // namespace
