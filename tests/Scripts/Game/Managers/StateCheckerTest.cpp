#include "Scripts/Game/Managers/StateChecker.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Scripts/Game/Arena/ArenaController.h"
#include "Scripts/Game/Grid/Blocks/Magnet.h"
#include "Scripts/Game/Managers/PhaseSwitcher.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "tests/Scripts/Game/Grid/BoardFixture.h"
#include "tests/support/BoardReports.h"

namespace {

using MF::GameManager;
using MF::StateChecker;
using Type = GameManager::State::Type;

// A board, a ready crash reporter, a level manager brought into a chosen state, the registry and
// the watchdog. The manager's transition actions are replaced by no-ops so that the watchdog is
// seen alone; the forced puzzle turn is counted.
class StateCheckerTest : public ::testing::Test {
 protected:
  StateCheckerTest() {
    // The members are built before this body runs, so the board's world already exists when the
    // registry is created in it.
    registry = Engine::GameObject::Create("References")->AddComponent<MF::References>();
    registry->SetGrid(board.grid);
  }

  // A new level manager brought to `state` through the machine's own transitions: its start
  // enters LevelStarting, then the shortest way of a level leads on from there (None is the
  // state before the manager's first frame).
  void Enter(Type state) {
    auto& w = Engine::World::Current();
    w.BeginBuild();
    // The manager is only created here. Its start waits for a frame, which leaves room to replace
    // the transition actions below before the first of them can run.
    manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    w.EndBuild();
    auto* machine = manager->GetState();
    using ParamAction = GameManager::State::ParamAction;
    // This action names a target and no source, so it serves moves to Match3Playing that have no
    // pair of their own. The ordinary step from LevelStarting has its own empty pair below and
    // leaves the count at zero.
    machine->SetTransition(Type::Match3Playing, [this] { ++forcedTurns; });
    machine->AddTransition(Type::None, Type::LevelStarting, [] {});
    machine->AddTransition(Type::LevelStarting, Type::Match3Playing, [] {});
    machine->AddTransition(Type::Match3Playing, Type::Math3ToArena, [] {});
    // The actions into ArenaPlaying and LevelEnded take a parameter, so they need the ParamAction
    // form. It has to match the argument given to TransitionTo further down.
    machine->AddTransition(Type::Math3ToArena, Type::ArenaPlaying, ParamAction([](auto&) {}));
    machine->AddTransition(Type::ArenaPlaying, Type::ComboCheck, [] {});
    // Closes the battle round, so a test can go from ComboCheck to Math3ToArena and around again
    // without building a new manager.
    machine->AddTransition(Type::ComboCheck, Type::Math3ToArena, [] {});
    machine->AddTransition(Type::Match3Playing, Type::LevelEnded, ParamAction([](auto&) {}));
    machine->AddTransition(Type::LevelEnded, Type::LevelReplay, [] {});
    registry->SetGameManager(manager);
    // One watchdog serves all calls of Enter within a test, while the manager is replaced. A timer
    // left over from an earlier state would therefore show up in the next case.
    if (!checker) checker = Engine::GameObject::Create("StateChecker")->AddComponent<StateChecker>();
    if (state != Type::None) {
      board.tw.Step();  // the manager's start
      // The step above has already reached LevelStarting, so its list is empty and the others name
      // only what follows it. A state missing from this table makes at() throw.
      const std::map<Type, std::vector<Type>> ways = {
          {Type::LevelStarting, {}},
          {Type::Match3Playing, {Type::Match3Playing}},
          {Type::Math3ToArena, {Type::Match3Playing, Type::Math3ToArena}},
          {Type::ArenaPlaying, {Type::Match3Playing, Type::Math3ToArena, Type::ArenaPlaying}},
          {Type::ComboCheck, {Type::Match3Playing, Type::Math3ToArena, Type::ArenaPlaying, Type::ComboCheck}},
          {Type::LevelEnded, {Type::Match3Playing, Type::LevelEnded}},
          {Type::LevelReplay, {Type::Match3Playing, Type::LevelEnded, Type::LevelReplay}},
      };
      for (Type next : ways.at(state)) {
        // TransitionTo needs the argument that fits the target: a number for ArenaPlaying, the end
        // parameters for LevelEnded, nothing for the rest.
        const bool granted = next == Type::ArenaPlaying ? machine->TransitionTo(next, 0)
                             : next == Type::LevelEnded ? machine->TransitionTo(next, GameManager::LevelEndParams())
                                                        : machine->TransitionTo(next);
        // A refused transition ends Enter but not the calling test, which then goes on with the
        // state reached so far.
        ASSERT_TRUE(granted) << GameManager::State::Name(next);
      }
    }
    // Raised by hand so that listeners hear of the state even for None, where no transition has
    // taken place.
    GameManager::StateChanged.Invoke();
  }

  Type Current() const { return manager->CurrentState(); }
  size_t Reports() const { return reports.fakes.crashReports->Reports().size(); }
  // Throws when there is no report with this index, which is why the tests assert the count before
  // reading one.
  std::string Report(size_t i) const { return reports.fakes.crashReports->Reports().at(i).message; }
  // Runs frames until `seconds` have passed since the last Enter.
  void RunTo(double seconds) { board.tw.StepSeconds(seconds - (Now() - _entered)); }
  double Now() { return board.tw.world().GetTime().time; }
  void MarkEntered() { _entered = Now(); }

  MF::Test::BoardFixture board;
  // Built on the board's world, so it has to stay declared after the board.
  MF::Test::BoardReports reports{board.tw};
  MF::References* registry = nullptr;
  GameManager* manager = nullptr;
  StateChecker* checker = nullptr;
  int forcedTurns = 0;

 private:
  // World time of the last MarkEntered. Enter does not set it.
  double _entered = 0;
};

// The repair is due at 4 + 3 = 7 s for Math3ToArena and ComboCheck and at 12 + 3 = 15 s for
// ArenaPlaying. Looking a tenth of a second before and after pins the moment down without
// depending on the exact frame.
TEST_F(StateCheckerTest, AStuckWatchedStateIsRepairedThreeSecondsAfterItsLimitAndNothingIsReported) {
  struct Case {
    Type state;
    double limit;
  };
  for (const Case c : {Case{Type::Math3ToArena, 4}, Case{Type::ComboCheck, 4}, Case{Type::ArenaPlaying, 12}}) {
    SCOPED_TRACE(GameManager::State::Name(c.state));
    forcedTurns = 0;
    Enter(c.state);
    MarkEntered();
    RunTo(c.limit + 3 - 0.1);
    EXPECT_EQ(Current(), c.state);
    EXPECT_EQ(forcedTurns, 0);
    RunTo(c.limit + 3 + 0.1);
    EXPECT_EQ(Current(), Type::Match3Playing);
    EXPECT_EQ(forcedTurns, 1);
    // The repair changed the state: the second timer is gone, no report and no second repair.
    RunTo(c.limit + 8);
    // Eight seconds past the limit lies beyond both the report (limit + 5) and the second repair
    // (limit + 6), so a timer that outlived the first repair would have shown itself by now.
    EXPECT_EQ(forcedTurns, 1);
    EXPECT_EQ(Reports(), 0u);
    EXPECT_FALSE(board.tw.logs().Contains("Likely Error"));
    // The old manager goes before the next case creates its own; the watchdog stays and has to
    // follow the new one.
    Engine::Object::Destroy(manager->gameObject());
  }
}

// With a limit of 4 s the first repair falls at 7 s, the report at 9 s and the second repair at 10
// s. A failed repair files a report of its own, so the count goes from 1 to 2 to 3.
TEST_F(StateCheckerTest, ARepairThatChangesNothingIsFollowedByTheReportAtFiveAndASecondRepairAtSix) {
  board.Build({"b a", ". c"});
  // Without a block factory the hole cannot be filled: the repair fails before forcing the turn.
  Engine::Object::Destroy(board.factory->gameObject());
  // A frame passes before the state is entered, so the missing factory is settled before any
  // timing begins.
  board.tw.Step();
  Enter(Type::Math3ToArena);
  MarkEntered();

  RunTo(6.9);
  EXPECT_EQ(Reports(), 0u);
  RunTo(7.1);
  ASSERT_EQ(Reports(), 1u);
  EXPECT_EQ(Report(0), "Missing BlockFactory instance");
  EXPECT_EQ(reports.fakes.crashReports->Breadcrumbs().back(), "TryToFixTheGame");
  // The repair gave up before the forced turn, so the state stays the same and the later timers
  // keep running.
  EXPECT_EQ(Current(), Type::Math3ToArena);

  RunTo(8.9);
  EXPECT_EQ(Reports(), 1u);
  RunTo(9.1);
  ASSERT_EQ(Reports(), 2u);
  EXPECT_EQ(Report(1), "Likely Error");
  const std::string log = reports.fakes.crashReports->Breadcrumbs().back();
  // rfind with position 0 can match only at the very start, so this is a test for the prefix. The
  // rest of the log varies and is printed on failure.
  EXPECT_EQ(log.rfind("Likely Error\nFirstTime: ", 0), 0u) << log;
  EXPECT_TRUE(board.tw.logs().Contains("Likely Error\nFirstTime: ", Engine::LogType::Warning));

  RunTo(9.9);
  EXPECT_EQ(Reports(), 2u);
  RunTo(10.1);
  ASSERT_EQ(Reports(), 3u);
  EXPECT_EQ(Report(2), "Missing BlockFactory instance");
  // Nothing further is timed until the state changes again.
  RunTo(30);
  EXPECT_EQ(Reports(), 3u);
  EXPECT_EQ(forcedTurns, 0);
}

TEST_F(StateCheckerTest, StateChangesWithinTheLimitsAndUntimedStatesNeverTriggerAnything) {
  Enter(Type::Math3ToArena);
  // Each stay ends half a second before its limit (3.5 of 4, 11.5 of 12). A round lasts 18.5 s, so
  // four rounds would expose a timer that was not restarted at each change.
  for (int round = 0; round < 4; ++round) {
    board.tw.StepSeconds(3.5);
    ASSERT_TRUE(manager->GetState()->TransitionTo(Type::ArenaPlaying, 0));
    board.tw.StepSeconds(11.5);
    ASSERT_TRUE(manager->GetState()->TransitionTo(Type::ComboCheck));
    board.tw.StepSeconds(3.5);
    ASSERT_TRUE(manager->GetState()->TransitionTo(Type::Math3ToArena));
  }
  EXPECT_EQ(forcedTurns, 0);

  for (Type untimed : {Type::None, Type::LevelStarting, Type::Match3Playing, Type::LevelEnded, Type::LevelReplay}) {
    Engine::Object::Destroy(manager->gameObject());
    Enter(untimed);
    // Thirty seconds is well past the longest watched limit with its delays, 12 + 6 = 18 s. For
    // None the manager's start runs within this time and leads to LevelStarting, which is untimed
    // too.
    board.tw.StepSeconds(30);
  }
  EXPECT_EQ(forcedTurns, 0);
  EXPECT_EQ(Reports(), 0u);
}

TEST_F(StateCheckerTest, TheRepairFillsHolesDestroysStrayBlocksAndForcesThePuzzleTurn) {
  board.Build({"b a c", ". c .", "d . e"});
  // The first index is the column and the second the row counted from the bottom, so (0, 2) is the
  // b in the top left corner. The three dots are the holes to fill.
  MF::Block* kept = board.At(0, 2)->Block();
  // A block no slot holds (a piece whose flight never ended), and one that believes it sits in a
  // slot that holds another block.
  Engine::Ref<MF::Block> stray = board.factory->MakeBlock({MF::Factory::BlockMakeType::Simple, MF::Kinds::Simple::Red});
  Engine::Ref<MF::Block> impostor =
      board.factory->MakeBlock({MF::Factory::BlockMakeType::Simple, MF::Kinds::Simple::Blue});
  // Only the block's own side of the link is set. The slot still holds the kept block, and that
  // mismatch is what marks this one as a stray.
  impostor->SetSlot(board.At(0, 2));
  Enter(Type::ArenaPlaying);

  // Called directly, so no timer is involved. The state still matters, because the turn is forced
  // only from a watched one.
  checker->TryToFixTheGame();
  // Lets falling and newly made blocks come to rest before the slots are read.
  board.Settle();

  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) EXPECT_NE(board.At(c, r)->Block(), nullptr) << c << "," << r;
  // The slot's rightful block has to survive although the impostor pointed at the same slot.
  EXPECT_EQ(board.At(0, 2)->Block(), kept);
  // A Ref reads as false once its object is destroyed, so it can be checked here where a plain
  // pointer could not.
  EXPECT_FALSE(stray) << "destroyed";
  EXPECT_FALSE(impostor) << "destroyed";
  EXPECT_EQ(Current(), Type::Match3Playing);
  EXPECT_EQ(forcedTurns, 1);
  EXPECT_TRUE(board.Faults().empty());
}

TEST_F(StateCheckerTest, AFiringMagnetHoldsOffTheRepairUntilItIsDone) {
  // Eight red targets (its own cell among them): about eight seconds of strikes, longer than the
  // hand-over's limit and repair delay together.
  board.Build({"b b b", "b ib b", "b b b"});
  auto* magnet = board.BlockAt<MF::Magnet>(1, 1);
  // Has to come before Pop; the returned value is not needed here.
  magnet->AdditionalBlocksToPop();
  Enter(Type::Math3ToArena);
  MarkEntered();
  magnet->Pop();
  ASSERT_TRUE(magnet->IsFiring());
  // The repair would be due at 4 + 3 = 7 s, so half a second later a watchdog that ignored the
  // magnet would already have forced the turn.
  RunTo(7.5);
  EXPECT_EQ(forcedTurns, 0) << "striking is the board at work, not a stall";
  EXPECT_EQ(Current(), Type::Math3ToArena);
  double done = Now();
  // The time bound ends the loop if the magnet never finishes, and the assertion after it then
  // reports that.
  while (magnet->IsFiring() && Now() < 30) {
    board.tw.Step();
    done = Now();
  }
  ASSERT_FALSE(magnet->IsFiring());
  // A hand-over still stuck once the magnet is done is repaired within a limit and the delay.
  board.tw.StepSeconds(done + 4 + 3 + 1.1 - Now());
  // The clock now stands 4 + 3 + 1.1 = 8.1 s after the last strike: a full limit, the repair delay
  // and some slack for when the wait began again.
  EXPECT_EQ(forcedTurns, 1);
  EXPECT_EQ(Current(), Type::Match3Playing);
}

// A puzzle turn is never timed, but a hole that stays through it has lost its refill: the board
// is mended after the hole's limit, with no state forced and nothing reported.
TEST_F(StateCheckerTest, APuzzleTurnWhoseBoardKeepsAHoleIsMendedAfterItsLimit) {
  board.Build({"b b b", "c . a", "a c d"});
  Enter(Type::Match3Playing);
  MarkEntered();
  RunTo(StateChecker::HoleLimit - 0.5);
  EXPECT_EQ(board.At(1, 1)->Block(), nullptr) << "not before the limit";
  RunTo(StateChecker::HoleLimit + 0.5);
  EXPECT_NE(board.At(1, 1)->Block(), nullptr);
  EXPECT_EQ(Current(), Type::Match3Playing);
  EXPECT_EQ(forcedTurns, 0);
  EXPECT_EQ(Reports(), 0u);
  EXPECT_TRUE(board.Faults().empty());
}

TEST_F(StateCheckerTest, ARepairOutsideTheWatchedStatesMendsTheBoardButForcesNothing) {
  board.Build({"b .", "c a"});
  Enter(Type::LevelEnded);
  checker->TryToFixTheGame();
  board.Settle();
  // Column 1, row 1 is the hole at the top right. It is filled even though LevelEnded is not a
  // watched state.
  EXPECT_NE(board.At(1, 1)->Block(), nullptr);
  EXPECT_EQ(Current(), Type::LevelEnded);
  EXPECT_EQ(forcedTurns, 0);
}

}  // namespace

namespace {

// The report outside and inside the game scene (build index 2), every line in its order.
TEST(StateCheckerReport, ListsTheSavedStateAndTheGameSceneObjectsInOrder) {
  MF::Test::TestWorld tw;
  // Makes a new checker for each reading, so the text depends on the world and not on anything an
  // earlier checker remembered.
  const auto text = [] { return StateChecker().GetErrorLog(); };
  // Before a scene is loaded there is no save to describe, and the scene index reads -1.
  EXPECT_EQ(text(), "FirstTime: 0\nSaveGame: False\nScene: -1\n");

  MF::GameManager* manager = nullptr;
  // The builder runs when the scene is loaded, not here, and it sets the captured manager pointer.
  Engine::SceneManager::RegisterScene(2, "Game", [&] {
    Engine::GameObject::Create("SaveGame")->AddComponent<MF::Save::SaveGame>();
    auto* refs = Engine::GameObject::Create("References")->AddComponent<MF::References>();
    manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    refs->SetGameManager(manager);
    refs->SetArenaController(Engine::GameObject::Create("Arena")->AddComponent<MF::ArenaController>());
    refs->SetPhaseSwitcher(Engine::GameObject::Create("PhaseSwitcher")->AddComponent<MF::PhaseSwitcher>());
    auto* blocker = Engine::GameObject::Create("GridBlocker")->AddComponent<Engine::Image>();
    // One half is exact in binary, so it prints as 0.5 without rounding digits.
    blocker->color.a = 0.5f;
    refs->SetGridBlocker(blocker);
    // Only the tag makes this object count: the report finds one real zombie while the arena
    // itself still awaits none.
    Engine::GameObject::Create("Zombie")->tag = "Zombie";
  });
  // The level start itself is out of this report: its action does nothing here, so the manager's
  // start only enters LevelStarting.
  auto loaded = Engine::SceneManager::sceneLoaded.Subscribe([&](Engine::Scene, Engine::LoadSceneMode) {
    if (manager) manager->GetState()->AddTransition(Type::None, Type::LevelStarting, [] {});
  });
  Engine::SceneManager::LoadScene(2);
  tw.Step();
  ASSERT_NE(manager, nullptr);
  // The first frame brings in the scene and this second one lets the manager's start run, which
  // enters LevelStarting.
  tw.Step();
  ASSERT_EQ(manager->CurrentState(), Type::LevelStarting);
  auto level = MF::Save::SaveGame::Instance()->HeldLevelData();
  auto kill = std::make_shared<MF::Level::LevelData::ZombieGoalData>();
  kill->Type = MF::Level::LevelData::GoalData::GoalType::KillZombie;
  kill->Count = 3;
  kill->Progress = 3;
  // Covers both forms of a goal line: a kill goal with 3 of 3 done, printed as completed, and an
  // empty entry, which has to print as null and not be followed.
  level->Goals = {kill, nullptr};
  // Differs from the saved game's level 1, so the report shows that the two IDs are read from
  // different places.
  level->LevelID = 4;
  level->Score = 120;

  std::string heroes;
  // Eleven heroes, numbered 0 to 10, of which only the first begins at level 1.
  for (int i = 0; i <= 10; ++i) heroes += "\tHero_" + std::to_string(i) + " level: " + (i == 0 ? "1" : "0") + "\n";
  EXPECT_EQ(text(),
            "FirstTime: 1\nSaveGame: True\nIsAppPaused: False\nIsLevelContinued: False\n"
            "GameData: True\n\tLevelID: 1\n"
            "LevelData: True\n\tLevelID: 4\n\tStarCount: 0\n\tRemainingMoves: 0\n\tCurrentWave: 0\n\tScore: 120\n"
            "\tMaxScore: 0\n\tGoals: True\n\tGoals count: 2\n"
            "\tGoals_0:KillZombie_count:3_progress:3_isCompleted:True\n\tGoals_1: null\n"
            "PlayerData: True\n\tAntidotes: 5\n\tBullets: 500\nStatsData: True\n"
            "HeroData: True\n\tSelectedHeroIndex: 0\n" +
                heroes +
                "DailyData: True\nSettingsData: True\nEnergyData: True\n\tEnergy: 5\n"
                "TutorialData: True\n\tIsHeroTutorialCompleted: False\n\tIsNewHeroTutorialCompleted: False\n"
                "\tIsTutorialCompleted: False\nNotifData: True\nGeneralData: True\n\tIsDataTransferred: False\n"
                "Scene: 2\n"
                "GameManager: True\nLast states: 1: LevelStarting  --  \nGridBlocker_active: True\n"
                "GridBlocker_alpha: 0.5\n"
                "ArenaController: True\nIsArenaInitialized: False\nIsHeroActionFinished: False\n"
                "AwaitedZombieCount: 0\nCurrentWave: 0\nMaxWaveCount: 0\nLanes: True\nLanesCount: 0\n"
                "Real zombie count: 1\nCharacterController: False\n"
                "PhaseSwitcher: True\nBlockCountInChain: 0\nRealChainLength: 0\nArenaBeginLock: False\n"
                "PlayerController: False\n");
}

}  // namespace
