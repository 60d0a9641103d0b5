// Win and loss: the goal check, the end of the moves, the hero's death, what the level's end
// records and announces, a continue, the forced return to the puzzle and the state report.
#include <gtest/gtest.h>

#include <algorithm>

#include "Scripts/Game/Characters/CharacterController.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Managers/GameManagerState.h"
#include "tests/Scripts/Game/Managers/LevelFlowFixture.h"

namespace {

using namespace MF;
using MF::Test::KillGoal;
using MF::Test::LevelFlowFixture;
using MF::Test::MakeLevel;
using MF::Test::PopGoal;
using MF::Test::SetLevelTest;
using Type = GameManager::State::Type;
using Strings = std::vector<std::string>;

// The report text of a refused state change. Tests compare the complete report list with it, so a
// further report or a second refusal fails them as well.
constexpr const char* kRefused = "No valid state transition";

// Matches by substring and counts a line once however often the part occurs in it. A short part
// such as "LevelLost" therefore covers any level and any reason, while "LevelLost:Level_6:Death"
// pins both.
int CountOf(const Strings& lines, const std::string& part) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

// The level has a single move, so the end of its first battle brings the moves from 1 to 0 and
// forces a decision. With the goal open that is a loss; with the goal met the same zero is a win,
// so the goals take precedence over the moves.
TEST(GameManagerLevelEnd, TheLastMoveLosesOutOfMovesUnlessEveryGoalIsMetWhichWins) {
  for (bool goalsMet : {false, true}) {
    SCOPED_TRACE(goalsMet ? "goals met" : "goals open");
    LevelFlowFixture f;
    f.StartLevel(MakeLevel(4, 1, {"b b b", "a a a"}, {PopGoal(Kinds::Simple::Red, 1)}));
    f.ChainAccepted();
    // Rows are written top first while y counts from the bottom, so cell (0, 1) lies in the first
    // row, where b is a red block. One pop meets the goal of 1 before the battle starts.
    if (goalsMet) f.At(0, 1)->Block()->Pop();
    f.BattleBegins();
    f.BattleEnds();
    EXPECT_EQ(f.State(), Type::LevelEnded);
    EXPECT_EQ(f.Level()->RemainingMoves, 0);
    EXPECT_EQ(f.levelEnds, Strings{goalsMet ? "won" : "lost out_of_moves"});
    // On a win the reason stays "none", so the two outcomes can be told apart without the event.
    EXPECT_EQ(f.manager->LoseReason(), goalsMet ? "none" : "out_of_moves");
    EXPECT_EQ(CountOf(f.DesignEvents(), "LevelLost:Level_4:Moves"), goalsMet ? 0 : 1);
    EXPECT_EQ(f.match3Started, 0) << "an ended level starts no turn";
    EXPECT_FALSE(f.player->CanPlay());
    EXPECT_FALSE(f.blocker->gameObject()->activeSelf());
    EXPECT_FALSE(f.save->GameData().HasStartedPlaying);
    auto& stats = f.save->StatsData();
    // Wins and losses are counted per level ID; 4 is the ID given to MakeLevel above.
    EXPECT_EQ((goalsMet ? stats.LevelWinDict : stats.LevelLoseDict).at(4), 1);
    EXPECT_TRUE(f.Reports().empty());
  }
}

// A kill goal of 0 is met before anything happens, yet the level still opens for play. The win
// comes with the first event that checks the goals.
TEST(GameManagerLevelEnd, ALevelWhoseGoalsAreMetIsWonAtItsFirstGoalCheck) {
  // At the first zombie death in a battle, and at the end of the first move.
  for (bool byKill : {true, false}) {
    SCOPED_TRACE(byKill ? "kill" : "move");
    LevelFlowFixture f;
    f.StartLevel(MakeLevel(4, 5, {"b b b"}, {KillGoal(0)}));
    EXPECT_EQ(f.State(), Type::Match3Playing) << "the level start checks no goals";
    f.ChainAccepted();
    f.BattleBegins();
    if (byKill) {
      f.KillZombie(Factory::ZombieType::Z2);
      EXPECT_EQ(f.State(), Type::LevelEnded);
    }
    // In the kill case the level is already over here, so this battle end comes late. The single
    // "won" below shows that it does not end the level a second time.
    f.BattleEnds();
    EXPECT_EQ(f.levelEnds, Strings{"won"});
  }
}

// With a goal of 2, the kills run Z7 (still 2 to go), Z1 (1 to go), Z1 (0, won). The win comes
// during the battle, before the battle end has taken the move off, which is why all 5 moves are
// left at the end.
TEST(GameManagerLevelEnd, AKillThatMeetsTheLastGoalWinsMidBattleAndALateBattleEndIsRefused) {
  LevelFlowFixture f;
  f.StartLevel(MakeLevel(4, 5, {"b b b"}, {KillGoal(2)}));
  f.ChainAccepted();
  f.BattleBegins();
  f.KillZombie(Factory::ZombieType::Z7);
  f.KillZombie(Factory::ZombieType::Z1);
  EXPECT_EQ(f.State(), Type::ArenaPlaying) << "a Z7 never counts and never checks";
  f.KillZombie(Factory::ZombieType::Z1);
  EXPECT_EQ(f.State(), Type::LevelEnded);
  EXPECT_EQ(f.levelEnds, Strings{"won"});
  f.BattleEnds();  // the battle still finishing
  EXPECT_EQ(f.State(), Type::LevelEnded);
  EXPECT_EQ(f.Reports(), Strings{kRefused});
  EXPECT_EQ(f.Level()->RemainingMoves, 5);
}

// The goal of 1 is met by the first kill, so the three later deaths arrive on an ended level. They
// must neither announce the win again nor ask for a state change, since that would be refused and
// leave a report.
TEST(GameManagerLevelEnd, ZombiesKilledByAWonLevelsEndDecideNothingMore) {
  LevelFlowFixture f;
  f.StartLevel(MakeLevel(4, 5, {"b b b"}, {KillGoal(1)}));
  f.ChainAccepted();
  f.BattleBegins();
  f.KillZombie(Factory::ZombieType::Z1);
  ASSERT_EQ(f.levelEnds, Strings{"won"});
  // The end of a won level kills the rest; the arena asks whether the game is over when its
  // last wave is cleared.
  for (int i = 0; i < 3; ++i) f.KillZombie(Factory::ZombieType::Z2);
  // On an ended level the answer is yes, and asking has no side effect: the state, the single win
  // and the empty report list below all stay as they were.
  EXPECT_TRUE(f.manager->CheckGameEnd());
  EXPECT_EQ(f.State(), Type::LevelEnded);
  EXPECT_EQ(f.levelEnds, Strings{"won"});
  EXPECT_TRUE(f.Reports().empty());
  EXPECT_EQ(f.match3Started, 0);
}

TEST(GameManagerLevelEnd, TheHerosDeathLosesTheLevelAndIsReportedOnlyWhenTheLevelEnds) {
  LevelFlowFixture f;
  f.StartLevel(MakeLevel(6, 5, {"b b b"}, {KillGoal(3)}));
  f.ChainAccepted();
  f.BattleBegins();
  // The event is raised by hand, so the loss does not depend on how much damage the wave's zombie
  // deals.
  CharacterController::Die.Invoke();
  EXPECT_EQ(f.State(), Type::LevelEnded);
  EXPECT_EQ(f.levelEnds, Strings{"lost hero_death"});
  EXPECT_EQ(CountOf(f.DesignEvents(), "LevelLost:Level_6:Death"), 1);
  // A second death report on the ended level is refused, and no second loss is sent.
  CharacterController::Die.Invoke();
  EXPECT_EQ(CountOf(f.DesignEvents(), "LevelLost:Level_6:Death"), 1);
  EXPECT_EQ(f.levelEnds.size(), 1u);
  EXPECT_EQ(f.Reports(), Strings{kRefused});
}

// The loss event belongs to the actual end of the level, not to the discovery that no moves are
// left. Otherwise a question asked in a state that cannot end the level would already count as a
// loss.
TEST(GameManagerLevelEnd, TheEndOfTheMovesIsReportedOnlyWhenTheLevelEnds) {
  LevelFlowFixture f;
  f.StartLevel(MakeLevel(7, 1, {"b b b"}, {KillGoal(3)}));
  f.ChainAccepted();
  f.BattleBegins();
  // Raised without the wait that BattleEnds adds, so the flow stays in ComboCheck. Stepping time
  // here would let the check finish and move on to the next turn.
  ArenaController::ArenaActionsFinished.Invoke();
  ASSERT_EQ(f.State(), Type::ComboCheck);
  f.Level()->RemainingMoves = 0;
  // The combo check has no way to the level's end: the arena's question changes nothing.
  EXPECT_TRUE(f.manager->CheckGameEnd());
  EXPECT_EQ(f.State(), Type::ComboCheck);
  EXPECT_EQ(CountOf(f.DesignEvents(), "LevelLost"), 0);
}

// A death in ComboCheck cannot end the level at once, so it has to be remembered until the check
// is left. Both ways out are tried, and each must give one loss, one event and no refused state
// change.
TEST(GameManagerLevelEnd, AHeroDeathDuringTheComboCheckEndsTheLevelOnceTheCheckIsOver) {
  for (bool comboFound : {false, true}) {
    SCOPED_TRACE(comboFound ? "a combo found" : "no combo");
    LevelFlowFixture f;
    f.StartLevel(MakeLevel(8, 5, {"b b b"}, {KillGoal(3)}));
    f.ChainAccepted();
    f.BattleBegins();
    ArenaController::ArenaActionsFinished.Invoke();
    CharacterController::Die.Invoke();
    EXPECT_EQ(f.State(), Type::ComboCheck);
    EXPECT_TRUE(f.levelEnds.empty());
    if (comboFound) {
      // The argument true says that a combo was merged. The hand-over that follows is the same
      // event a player's chain would raise, and by then the remembered death must have ended the
      // level instead of opening another battle.
      Grid::ComboMergeCompleted.Invoke(true);
      f.ChainAccepted();  // the merge's own hand-over
    } else {
      f.tw.StepSeconds(0.3);  // the fade-out, then the combo check finds nothing
      EXPECT_EQ(f.Level()->RemainingMoves, 4) << "the move was played";
    }
    EXPECT_EQ(f.State(), Type::LevelEnded);
    EXPECT_EQ(f.levelEnds, Strings{"lost hero_death"});
    EXPECT_EQ(CountOf(f.DesignEvents(), "LevelLost:Level_8:Death"), 1);
    EXPECT_EQ(f.match3Started, 0);
    EXPECT_TRUE(f.Reports().empty());
  }
}

// The count runs from 1 to 0 with the losing move, to 5 with the continue and to 4 with the next
// move, so the continued level is played and charged like any other.
TEST(GameManagerLevelEnd, AContinueAddsExactlyFiveMovesAndStartsTheNextTurn) {
  LevelFlowFixture f;
  f.StartLevel(MakeLevel(4, 1, {"b b b"}, {KillGoal(3)}));
  f.PlayMove();
  ASSERT_EQ(f.levelEnds, Strings{"lost out_of_moves"});
  f.manager->ContinueCurrentLevel();
  EXPECT_TRUE(f.save->IsLevelContinued());
  EXPECT_EQ(f.Level()->RemainingMoves, 5);
  EXPECT_EQ(f.State(), Type::Match3Playing);
  // The newest two entries are compared. Match3Playing stands before LevelReplay because the
  // replay requests the puzzle turn from inside its own change, and the inner change is recorded
  // first.
  const std::deque<Type> tail(f.manager->LastStates().end() - 2, f.manager->LastStates().end());
  EXPECT_EQ(tail, (std::deque<Type>{Type::Match3Playing, Type::LevelReplay}));
  // The level's first turn raises no Match3Started and neither does the lost move, so this one
  // comes from the continue.
  EXPECT_EQ(f.match3Started, 1);
  EXPECT_TRUE(f.player->CanPlay());
  f.PlayMove();
  EXPECT_EQ(f.Level()->RemainingMoves, 4);
  EXPECT_TRUE(f.Reports().empty());
}

// No ArenaActionsFinished is raised here, so the battle would stay open. The forced change must
// still do what a normal turn start does: announce the turn and let the player draw.
TEST(GameManagerLevelEnd, FixStateForcesThePuzzleTurnFromAStalledBattle) {
  LevelFlowFixture f;
  f.StartLevel(MakeLevel(4, 5, {"b b b"}, {KillGoal(3)}));
  f.ChainAccepted();
  f.BattleBegins();
  f.manager->FixState();
  EXPECT_EQ(f.State(), Type::Match3Playing);
  EXPECT_EQ(f.match3Started, 1);
  EXPECT_TRUE(f.player->CanPlay());
}

TEST(GameManagerLevelEnd, TheStateReportNamesTheStateTheBoardAndTheSwitches) {
  LevelFlowFixture f;
  f.StartLevel(MakeLevel(4, 5, {"b *"}, {KillGoal(3)}));
  const std::string info = f.manager->GetGameStateInfo();
  // The leading line break ties "state:" to the start of a line. In the board text b is a regular
  // cell with a red block and * an invisible cell without one, which gives the two slot lines; the
  // scene line is checked by its label alone.
  for (const char* line : {"\nstate: Match3Playing\n", "lastStates: 1: Match3Playing  --  2: LevelStarting  --  \n",
                           "level: 4\n", "slot_0_0-> type: Regular, block: True\n\t\tblockType: Simple, subType: Red\n",
                           "slot_1_0-> type: Invisible, block: False\n", "rogueBlocks:\n", "awaitedZombieCount: 0\n",
                           "feature_hexlingsLevel: False\n", "scene: "})
    EXPECT_NE(info.find(line), std::string::npos) << line << " in" << info;
  EXPECT_EQ(info.find("Exception"), std::string::npos);
}

TEST(GameManagerLevelEnd, TheStateReportNamesZombieStatesAndListsABlockItsSlotNoLongerHolds) {
  LevelFlowFixture f;
  f.StartLevel(MakeLevel(4, 5, {"b b"}, {KillGoal(3)}));
  f.tw.StepSeconds(3);  // the wave's zombie has walked in
  Block* stray = f.At(1, 0)->Block();
  // The block now names (0, 0) as its slot while (1, 0) still holds it, so block and slot disagree
  // as they do for a stray block.
  stray->SetSlot(f.At(0, 0));  // its slot holds another block
  const std::string info = f.manager->GetGameStateInfo();
  // Put back before the first assertion, because a failing ASSERT returns at once and would leave
  // the board inconsistent for the teardown.
  stray->SetSlot(f.At(1, 0));
  EXPECT_NE(info.find("zombies_Z1_Idle: \n"), std::string::npos) << info;
  const size_t rogue = info.find("rogueBlocks:\n");
  const size_t arena = info.find("awaitedZombieCount:");
  ASSERT_NE(rogue, std::string::npos);
  ASSERT_NE(arena, std::string::npos);
  // Just the text between the two headings is searched, as the slot listing prints blockType lines
  // of the same form for ordinary blocks.
  EXPECT_NE(info.substr(rogue, arena - rogue).find("\t\tblockType: Simple, subType: "), std::string::npos) << info;
}

}  // namespace

namespace {

// Without waves no zombie death can trigger a goal check, so the end of the battle has to ask. A
// goal of 0 is then won, and a goal of 1 hands the turn back to the player.
TEST(GameManagerLevelEnd, ALevelWithoutEnemiesAsksForItsEndAfterEachBattleAndReportsNothing) {
  struct Case {
    const char* name;
    int goalCount;  // 0: the kill goal is met from the start
    Strings ends;
    Type after;
  };
  const Case cases[] = {{"goal met", 0, {"won"}, Type::LevelEnded}, {"goal open", 1, {}, Type::Match3Playing}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelFlowFixture f;
    SetLevelTest(true);  // only a test level may come without waves
    auto level = MakeLevel(30, 5, {"b b b"}, {KillGoal(c.goalCount)});
    level->Waves.clear();
    f.StartLevel(level);
    ASSERT_EQ(f.arena->MaxWaveCount(), 0);
    f.ChainAccepted();
    f.BattleBegins();  // the real arena fights the battle and ends it
    // No event is raised by hand to end the battle; the wait gives the arena time to finish it and
    // the flow time to reach its next state.
    f.tw.StepSeconds(3);
    EXPECT_EQ(f.levelEnds, c.ends);
    EXPECT_EQ(f.State(), c.after);
    EXPECT_EQ(f.arena->CurrentWave(), -1) << "no wave on the field";
    EXPECT_TRUE(f.Reports().empty()) << (f.Reports().empty() ? "" : f.Reports().front());
  }
}

}  // namespace
