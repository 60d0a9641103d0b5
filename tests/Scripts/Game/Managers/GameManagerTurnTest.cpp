// The road of one move through the level flow, driven by the battle's events: the hand-over
// under the overlay, the battle phase, the combo check, the next turn; the chain's neighbour
// hits; and the goal progress of every kind of event.
#include <gtest/gtest.h>

#include "Scripts/Game/Grid/Blocks/Stone.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Managers/GameManagerState.h"
#include "tests/Scripts/Game/Managers/LevelFlowFixture.h"

namespace {

using namespace MF;
using MF::Test::KillGoal;
using MF::Test::LevelFlowFixture;
using MF::Test::MakeLevel;
using MF::Test::PopGoal;
using Type = GameManager::State::Type;
using GoalType = Level::LevelData::GoalData::GoalType;

TEST(GameManagerTurn, AMoveLocksTheBoardRunsTheBattleAndCostsOneMove) {
  LevelFlowFixture f;
  f.StartLevel(MakeLevel(3, 5, {"b b a", "a a b"}, {KillGoal(2)}));
  int realChainLength = 0;
  // Notes the chain length that travels with the battle event; it has to be the 4 handed to
  // BattleBegins further down, not a length worked out from the board.
  auto phase = GameManager::ArenaPhase.Subscribe(
      [&](GameManager*, const GameManager::ArenaPhaseArgs& a) { realChainLength = a.RealChainLength; });

  f.ChainAccepted();
  EXPECT_EQ(f.State(), Type::Math3ToArena);
  EXPECT_FALSE(f.player->CanPlay());
  EXPECT_TRUE(f.blocker->gameObject()->activeSelf());
  // The overlay is switched on at once but fully transparent, so it is active from the first
  // moment and only its look fades in over the next 0.3 seconds.
  EXPECT_EQ(f.blocker->color.a, 0.0f);
  f.tw.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(f.blocker->color.a, GameManager::GridBlockerAlpha);

  f.BattleBegins(4);
  EXPECT_EQ(f.State(), Type::ArenaPlaying);
  EXPECT_EQ(f.arenaPhases, 1);
  EXPECT_EQ(realChainLength, 4);

  ArenaController::ArenaActionsFinished.Invoke();
  EXPECT_EQ(f.State(), Type::ComboCheck);
  EXPECT_EQ(f.Level()->RemainingMoves, 5) << "the move is paid once the combo check finds nothing";
  f.tw.StepSeconds(0.3);  // the fade-out, then the board's combo check
  EXPECT_FALSE(f.blocker->gameObject()->activeSelf());
  EXPECT_EQ(f.State(), Type::Match3Playing);
  EXPECT_EQ(f.Level()->RemainingMoves, 4);
  EXPECT_EQ(f.match3Started, 1);
  EXPECT_TRUE(f.player->CanPlay());
  // Only the last four entries belong to this move; the level start has left its own entries
  // before them.
  const std::deque<Type> tail(f.manager->LastStates().end() - 4, f.manager->LastStates().end());
  EXPECT_EQ(tail, (std::deque<Type>{Type::Math3ToArena, Type::ArenaPlaying, Type::ComboCheck, Type::Match3Playing}));
  EXPECT_TRUE(f.Reports().empty());
}

TEST(GameManagerTurn, AComboFoundRepeatsTheBattleWithoutCostingAMove) {
  LevelFlowFixture f;
  f.StartLevel(MakeLevel(3, 5, {"b b a", "a a b"}, {KillGoal(2)}));
  f.ChainAccepted();
  f.BattleBegins();
  ArenaController::ArenaActionsFinished.Invoke();
  // True means that the board found a combo. The machine then stays in ComboCheck and waits for
  // the merge to hand over to the battle, and no move is taken.
  Grid::ComboMergeCompleted.Invoke(true);  // a merge: its pops end the puzzle phase again
  EXPECT_EQ(f.State(), Type::ComboCheck);
  EXPECT_EQ(f.Level()->RemainingMoves, 5);
  f.PlayMove();  // the merge's own hand-over (ComboCheck -> Math3ToArena), battle and check
  f.tw.StepSeconds(0.3);
  EXPECT_EQ(f.State(), Type::Match3Playing);
  EXPECT_EQ(f.Level()->RemainingMoves, 4);
  // Two battles for one move: the first ended in the merge, and only the second was followed by a
  // check that found nothing, which took the moves from 5 to 4.
  EXPECT_EQ(f.arenaPhases, 2);
  EXPECT_TRUE(f.Reports().empty());
}

TEST(GameManagerTurn, APuzzleTurnBeginsOnABoardWithAChainToDraw) {
  LevelFlowFixture f;
  f.StartLevel(MakeLevel(4, 5, {"b b b a", "c a d e", "a c e d", "d e a c"}, {KillGoal(2)}));
  // Makes sure that the board could be played at the start, by the three reds in the first row, so
  // the missing chain later comes from the replacements alone.
  ASSERT_TRUE(f.grid->IsLevelSolvable());
  f.ChainAccepted();
  f.BattleBegins();
  // During the battle the board loses its last chain without settling again (a slime spreading
  // or a chain thrown by a zombie does this): no two neighbours share a colour.
  const char* stuck[4] = {"abcd", "cdea", "eabc", "bcde"};
  // Indexed by the letter's distance from 'a', the same letters that the level maps use: 'c' gives
  // index 2, Blue.
  const Kinds::Simple colours[] = {Kinds::Simple::Green, Kinds::Simple::Red, Kinds::Simple::Blue, Kinds::Simple::Purple,
                                   Kinds::Simple::Yellow};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      f.At(c, r)->Block()->Replace({Factory::BlockMakeType::Simple, colours[stuck[r][c] - 'a']}, false, false);
  // Without this the final expectation could pass on a board that never needed recolouring.
  ASSERT_FALSE(f.grid->IsLevelSolvable());
  f.BattleEnds();
  f.tw.StepSeconds(0.3);
  ASSERT_EQ(f.State(), Type::Match3Playing);
  EXPECT_TRUE(f.grid->IsLevelSolvable()) << "recoloured when the turn began";
}

TEST(GameManagerTurn, AChainBigEnoughPassesItsHitsToBlocksAndToEmptySlotsAndAShortOneNone) {
  // One chain as the level flow sees it: its reported length, whether the tutorial is asking for a
  // chain of two, and whether its neighbour hits should land.
  struct Case {
    int realChainLength;
    bool tutorialNeedsTwo;
    bool hits;
  };
  // A length of 3 passes and 2 does not, so three is the normal minimum. The last case has the
  // same length of 2 and passes because the active tutorial lowers the minimum to its own count.
  for (Case c : {Case{3, false, true}, Case{2, false, false}, Case{2, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.realChainLength << (c.tutorialNeedsTwo ? " in the tutorial" : ""));
    LevelFlowFixture f;
    // A stone beside the chain, and an empty cell under ice.
    auto ice = std::make_shared<Level::LevelData::SlotGoalData>();
    // A goal on the obstacle gives the test something to read for the empty cell, which has no
    // block whose state could show the hit.
    ice->Type = GoalType::PopObstacle;
    ice->ObstacleType = Kinds::Obstacle::Ice;
    ice->Count = 1;
    // Column 2 holds the stone and column 3 no block at all; the second map lays the ice over
    // column 3.
    f.StartLevel(MakeLevel(3, 5, {"b b 0 ."}, {ice}, {"- - - I"}));
    // Set once the level has started: the level start gives the tutorial its own script.
    f.tutorial->_isTutorialActive = c.tutorialNeedsTwo;
    // Set in every case, also when the tutorial is inactive. The second case shows that the count
    // of 2 then has no effect.
    f.tutorial->_neededBlockPopCount = 2;
    Dictionary::BlockDict pops;
    Dictionary::NeighbourPopDict hits;
    hits.Set(f.At(2, 0), PopDirection{false, true, false, false});
    hits.Set(f.At(3, 0), PopDirection{false, true, false, false});
    ASSERT_EQ(f.At(3, 0)->Block(), nullptr);
    // The event is raised by hand with no popped blocks, so anything that changes comes from the
    // hits. The length is a plain argument here and need not match the board.
    DrawChain::DrawCompleted.Invoke(f.drawer, DrawChain::DrawCompleteAgrs(pops, hits, c.realChainLength, false));
    EXPECT_EQ(f.BlockAt<Stone>(2, 0)->StoneType(), c.hits ? Kinds::Stone::DamagedLittle : Kinds::Stone::Full);
    EXPECT_EQ(ice->Progress, c.hits ? 1 : 0) << "the empty cell's ice takes the hit itself";
    EXPECT_EQ(f.State(), Type::Match3Playing) << "the flow goes on either way";
  }
}

TEST(GameManagerTurn, AChainDrawnWithThePointerHitsItsNeighbours) {
  LevelFlowFixture f;
  f.StartLevel(MakeLevel(3, 5, {"b b b 0", "a a e c"}, {KillGoal(1)}));
  f.tw.StepSeconds(0.3);  // the starting drops land
  // The row with index 1 is the first string of the map, so the chain runs along the three reds
  // and ends beside the stone at (3, 1). Here the drawing itself has to work out the neighbour
  // hits that the test above fills in by hand.
  f.Draw({{0, 1}, {1, 1}, {2, 1}});
  EXPECT_EQ(f.BlockAt<Stone>(3, 1)->StoneType(), Kinds::Stone::DamagedLittle);
}

TEST(GameManagerTurn, EveryKindOfEventCountsForItsGoals) {
  LevelFlowFixture f;
  // All the goals ask for 9, more than the test ever reaches. No goal is met, so the kills at the
  // end cannot win the level and cut the counting short.
  auto red = PopGoal(Kinds::Simple::Red, 9);
  auto horizontal = std::make_shared<Level::LevelData::ComboGoalData>();
  horizontal->Type = GoalType::CreateCombo;
  horizontal->RocketType = Kinds::Rocket::Horizontal;
  horizontal->Count = 9;
  auto blueMagnet = std::make_shared<Level::LevelData::ComboGoalData>();
  blueMagnet->Type = GoalType::CreateCombo;
  blueMagnet->MagnetType = Kinds::Magnet::Blue;
  blueMagnet->Count = 9;
  auto ice = std::make_shared<Level::LevelData::SlotGoalData>();
  ice->Type = GoalType::PopObstacle;
  ice->ObstacleType = Kinds::Obstacle::Ice;
  ice->Count = 9;
  auto kills = KillGoal(9);
  f.StartLevel(MakeLevel(3, 5, {"b b b a", "b b c a"}, {red, horizontal, blueMagnet, ice, kills}));
  // Progress in a fixed order: red pops, horizontal rockets, blue magnets, ice, kills. Comparing
  // the whole list also catches an event that counts for a goal it should not touch.
  auto progress = [&] {
    return std::vector<int>{red->Progress, horizontal->Progress, blueMagnet->Progress, ice->Progress, kills->Progress};
  };
  const Factory::BlockMakeParams hRocket{Factory::BlockMakeType::Rocket, Kinds::Rocket::Horizontal};
  const Factory::BlockMakeParams blue{Factory::BlockMakeType::Magnet, Kinds::Magnet::Blue};

  f.At(0, 1)->Block()->Pop();
  EXPECT_EQ(progress(), (std::vector<int>{1, 0, 0, 0, 0})) << "a red pop";
  // One event that serves two goals: the red block is gone, 1 to 2, and a horizontal rocket has
  // been made, 0 to 1.
  f.At(1, 1)->Block()->PopAndReplace(hRocket);
  EXPECT_EQ(progress(), (std::vector<int>{2, 1, 0, 0, 0})) << "a red pop leaving a horizontal rocket";
  f.At(3, 1)->Block()->Pop();
  EXPECT_EQ(progress(), (std::vector<int>{2, 1, 0, 0, 0})) << "a green pop";

  // The last argument says whether the replacement earns anything. Block (0, 0) is red and becomes
  // a blue magnet, so with true it would have counted for two goals.
  f.At(0, 0)->Block()->Replace(blue, false, false);
  EXPECT_EQ(progress(), (std::vector<int>{2, 1, 0, 0, 0})) << "a replace that earns nothing counts nothing";
  // The board earns its own points for a new piece; a goal adds 15 on top.
  const Factory::BlockMakeParams vRocket{Factory::BlockMakeType::Rocket, Kinds::Rocket::Vertical};
  // Measures what the board alone gives for a new vertical rocket. The replaced block is green and
  // no goal wants either piece, so the difference holds no goal points.
  int score = f.Level()->Score;
  f.At(3, 0)->Block()->Replace(vRocket, false, true);
  const int noGoal = f.Level()->Score - score;
  EXPECT_EQ(progress(), (std::vector<int>{2, 1, 0, 0, 0})) << "a green replaced by a vertical rocket";
  score = f.Level()->Score;
  f.At(1, 0)->Block()->Replace(vRocket, false, true);
  EXPECT_EQ(progress(), (std::vector<int>{3, 1, 0, 0, 0})) << "a red replaced by a vertical rocket";
  // The same piece made from a red block earns the same board points plus 15, for the one goal it
  // advances.
  EXPECT_EQ(f.Level()->Score - score, noGoal + 15);
  // Block (2, 1) is red, so the replacement advances the red goal from 3 to 4 and the magnet goal
  // from 0 to 1.
  f.At(2, 1)->Block()->Replace(blue, false, true);
  EXPECT_EQ(progress(), (std::vector<int>{4, 1, 1, 0, 0})) << "a red replaced by a blue magnet";

  // The slot event is raised directly, so no ice has to lie on the board: what counts is the
  // obstacle named in the event. The grass that follows must leave the ice goal at 1.
  Slot::PopBegan.Invoke(f.At(2, 0), Slot::PoppedEventArgs(f.At(2, 0), Kinds::Obstacle::Ice));
  Slot::PopBegan.Invoke(f.At(2, 0), Slot::PoppedEventArgs(f.At(2, 0), Kinds::Obstacle::Grass));
  EXPECT_EQ(progress(), (std::vector<int>{4, 1, 1, 1, 0})) << "ice, then grass";

  f.KillZombie(Factory::ZombieType::Z3);
  f.KillZombie(Factory::ZombieType::Z7);
  EXPECT_EQ(progress(), (std::vector<int>{4, 1, 1, 1, 1})) << "a Z3, then a thrown Z7 that never counts";
  // Each counted kill also brings a goal check. With 1 of 9 kills it finds nothing decided, so the
  // level is still in its puzzle turn.
  EXPECT_EQ(f.State(), Type::Match3Playing);
}

TEST(GameManagerTurn, ABoostsHitsLandWithoutTheSizeTestAndLeaveAMarkInTheHistory) {
  LevelFlowFixture f;
  f.StartLevel(MakeLevel(3, 5, {"b 0"}, {KillGoal(1)}));
  Dictionary::NeighbourPopDict hits;
  hits.Set(f.At(1, 0), PopDirection{false, true, false, false});
  const Dictionary::BlockDict struck;
  // A boost delivers its neighbour hits in the same dictionary as a drawn chain, but through its
  // own event, and the minimum length that chains must meet is not applied to it.
  Boost::BoostUsed.Invoke(nullptr, Boost::BoostUsedArgs(struck, hits, 0, Boost::BoostType::Bullet));
  EXPECT_EQ(f.BlockAt<Stone>(1, 0)->StoneType(), Kinds::Stone::DamagedLittle);
  // BoostUsed is written to the history without a transition. Code that reads the last entry as
  // the current state would be wrong here.
  EXPECT_EQ(f.manager->LastStates().back(), Type::BoostUsed);
  EXPECT_EQ(f.State(), Type::Match3Playing) << "the history alone never moves the state";
}

TEST(GameManagerTurn, AFailingBattleStartIsReportedUnderItsBreadcrumb) {
  LevelFlowFixture f;
  f.StartLevel(MakeLevel(3, 5, {"b b a"}, {KillGoal(1)}));
  // Joins the subscribers of the battle event and throws in the middle of the transition's action,
  // as a failing arena would.
  auto failing = GameManager::ArenaPhase.Subscribe(
      [](GameManager*, const GameManager::ArenaPhaseArgs&) { throw std::runtime_error("arena failed"); });
  f.ChainAccepted();
  f.BattleBegins();
  // The state was set before the action ran, so the flow is in ArenaPlaying although the battle
  // did not start properly.
  EXPECT_EQ(f.State(), Type::ArenaPlaying);
  EXPECT_EQ(f.fakes.crashReports->Breadcrumbs().back(), "GM OnArenaStart");
  // The exception is caught inside the flow and does not reach the caller of BattleBegins. Its
  // text becomes the only report, and the breadcrumb left before it names the step that failed.
  EXPECT_EQ(f.Reports(), std::vector<std::string>{"arena failed"});
}

}  // namespace
