/*
 * Pins down the state machine behind the level flow: which requests are granted, in what order a
 * grant takes effect and what a refusal leaves behind. Two sweeps try each pair of source and
 * target state, one by ordinary request and one by forced entry; the remaining tests check single
 * rules on a bare machine or manager. A granted request sets the target, runs the action, and only
 * then records the target and raises StateChanged. Hence a nested request is recorded before the
 * one around it, and a throwing action leaves the state changed but the history untouched.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <variant>

#include "Scripts/Game/Managers/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/Scripts/Game/Managers/LevelFlowFixture.h"
#include "tests/support/TestWorld.h"

using MF::GameManager;
using Type = GameManager::State::Type;
using Engine::LogType;

namespace {

// The sweeps cast the numbers 0 to 11 to Type, so a state with a higher number would go untried
// until this is raised.
constexpr int kStateCount = 12;

// The level flow's world with a level in play (one kill goal still open, moves left), so that
// every granted transition's action can run.
struct RequestWorld : MF::Test::LevelFlowFixture {
  RequestWorld() {
    save->GameData().HasStartedPlaying = true;
    save->SetLevelData(MF::Test::MakeLevel(1, 5, {"b b b"}, {MF::Test::KillGoal(1)}));
  }
};

TEST(GameManagerState, EveryRequestAgainstTheRegisteredTransitions) {
  RequestWorld f;
  // No pair stands in both sets. A request with a parameter for a plain pair is refused, and so is
  // a plain request for a parameter pair; a new transition has to be listed in the set that
  // matches its registration.
  const std::set<std::pair<Type, Type>> plain = {
      {Type::None, Type::LevelStarting},         {Type::LevelEnded, Type::LevelStarting},
      {Type::LevelEnded, Type::LevelReplay},     {Type::LevelEnded, Type::TryAgain},
      {Type::LevelReplay, Type::Match3Playing},  {Type::LevelStarting, Type::Match3Playing},
      {Type::Match3Playing, Type::Math3ToArena}, {Type::ArenaPlaying, Type::ComboCheck},
      {Type::ComboCheck, Type::Match3Playing},   {Type::ComboCheck, Type::Math3ToArena}};
  const std::set<std::pair<Type, Type>> withParam = {{Type::Math3ToArena, Type::ArenaPlaying},
                                                     {Type::Math3ToArena, Type::LevelEnded},
                                                     {Type::Match3Playing, Type::LevelEnded},
                                                     {Type::ArenaPlaying, Type::LevelEnded}};
  // 12 x 12 pairs, each asked with and without a parameter, make 288 requests, of which 10 plain
  // and 4 parameter ones are granted.
  for (int s = 0; s < kStateCount; ++s) {
    for (int t = 0; t < kStateCount; ++t) {
      const Type source = static_cast<Type>(s), target = static_cast<Type>(t);
      for (bool param : {false, true}) {
        // A new manager for each attempt, because a granted request moves the state and fills the
        // history that the next attempt expects to be empty.
        auto* state = f.MakeManager(source).GetState();
        ASSERT_NE(state, nullptr);
        int changes = 0, checks = 0;
        auto a = GameManager::StateChanged.Subscribe([&] { ++changes; });
        auto b = GameManager::State::CheckGridIntegrity.Subscribe([&] { ++checks; });
        const bool expected = param ? withParam.contains({source, target}) : plain.contains({source, target});
        // The same LevelEndParams goes to every target, even to ArenaPlaying: whether a request is
        // granted depends on the pair and on the presence of a parameter, not on what the
        // parameter holds.
        const bool granted =
            param ? state->TransitionTo(target, GameManager::LevelEndParams(true, false)) : state->TransitionTo(target);
        SCOPED_TRACE(std::string(GameManager::State::Name(source)) + " -> " + GameManager::State::Name(target) +
                     (param ? " (with parameter)" : ""));
        EXPECT_EQ(granted, expected);
        if (expected) {
          // The action may request the next state itself; the outer target is recorded last.
          ASSERT_FALSE(state->LastStates().empty());
          EXPECT_EQ(state->LastStates().back(), target);
          // At least one, not exactly one: an action that requests a further state raises both
          // events again for its inner request.
          EXPECT_GE(changes, 1);
          EXPECT_GE(checks, 1);
        } else {
          EXPECT_EQ(state->StateType(), source);
          EXPECT_TRUE(state->LastStates().empty());
          EXPECT_EQ(changes, 0);
          EXPECT_EQ(checks, 1) << "raised after every attempt";
        }
      }
    }
  }
}

// With the crash reporter ready, so that a refusal that reported anything would show.
TEST(GameManagerForcedEntry, OnlyIntoThePuzzleStateFromAnyStateAndRefusedSilently) {
  RequestWorld f;
  auto& tw = f.tw;
  for (int s = 0; s < kStateCount; ++s) {
    for (int t = 0; t < kStateCount; ++t) {
      const Type source = static_cast<Type>(s), target = static_cast<Type>(t);
      auto* state = f.MakeManager(source).GetState();
      int changes = 0, checks = 0;
      auto a = GameManager::StateChanged.Subscribe([&] { ++changes; });
      auto b = GameManager::State::CheckGridIntegrity.Subscribe([&] { ++checks; });
      // Both this count and the cleared log come after the manager is made, so whatever its
      // creation sends or logs is not blamed on the forced entry.
      const size_t callsBefore = f.fakes.history->Texts().size();
      tw.logs().Clear();
      // The target alone decides. Even the puzzle state itself is a valid source, and forcing it
      // again still records an entry and raises the events.
      const bool granted = target == Type::Match3Playing;
      SCOPED_TRACE(std::string(GameManager::State::Name(source)) + " => " + GameManager::State::Name(target));
      EXPECT_EQ(state->SetState(target), granted);
      EXPECT_EQ(state->StateType(), granted ? target : source);
      EXPECT_EQ(state->LastStates(), granted ? std::deque<Type>{target} : std::deque<Type>{});
      EXPECT_EQ(changes, granted ? 1 : 0);
      // Here a refusal raises nothing, unlike a refused ordinary request, which still raises
      // CheckGridIntegrity once.
      EXPECT_EQ(checks, granted ? 1 : 0);
      if (granted) {
        // The crash reporter's "State" key carries the whole history as text. A single forced
        // entry gives one numbered item, with the separator after it.
        EXPECT_EQ(std::get<std::string>(f.fakes.crashReports->CustomKeys().at("State")), "1: Match3Playing  --  ");
      } else {
        EXPECT_EQ(f.fakes.history->Texts().size(), callsBefore) << "a refused forced entry reports nothing";
        EXPECT_TRUE(tw.logs().Lines().empty()) << "nor logs anything";
      }
    }
  }
}

TEST(GameManagerState, TheManagerStartsInNoneSoALevelCanStart) {
  MF::Test::TestWorld tw;
  auto* gm = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  EXPECT_EQ(gm->GetState()->StateType(), Type::None);
  // The manager offers the machine's state and history as its own.
  EXPECT_EQ(gm->CurrentState(), Type::None);
  EXPECT_TRUE(gm->LastStates().empty());
}

TEST(GameManagerState, SecondManagerDestroysItselfWithAWarning) {
  MF::Test::TestWorld tw;
  auto* first = Engine::GameObject::Create("GM1")->AddComponent<GameManager>();
  Engine::GameObject::Create("GM2")->AddComponent<GameManager>();
  EXPECT_TRUE(tw.logs().Contains("Additional GameManager object is trying to be created. Destroying instance GM2...",
                                 LogType::Warning));
  // The warning comes at once, but the second object disappears only with the step, so the lookup
  // below has to wait for it.
  tw.Step();
  EXPECT_EQ(GameManager::Instance(), first);
  EXPECT_EQ(Engine::GameObject::Find("GM2"), nullptr);
}

TEST(GameManagerState, NestedRequestCompletesFirstAndIsRecordedFirst) {
  GameManager::State state(Type::None);
  // The inner request works only because the state is already LevelStarting while this action
  // runs; from None the pair to Match3Playing would not be found. The inner request sets, records
  // and announces Match3Playing, then the outer one records LevelStarting without setting the
  // state again, so Match3Playing remains.
  state.AddTransition(Type::None, Type::LevelStarting, [&] { state.TransitionTo(Type::Match3Playing); });
  state.AddTransition(Type::LevelStarting, Type::Match3Playing, [] {});
  int changes = 0;
  auto sub = GameManager::StateChanged.Subscribe([&] { ++changes; });
  EXPECT_TRUE(state.TransitionTo(Type::LevelStarting));
  EXPECT_EQ(state.StateType(), Type::Match3Playing);
  EXPECT_EQ(state.LastStates(), (std::deque<Type>{Type::Match3Playing, Type::LevelStarting}));
  EXPECT_EQ(state.GetLastStateInfo(), "1: Match3Playing  --  2: LevelStarting  --  ");
  EXPECT_EQ(changes, 2);
}

TEST(GameManagerState, HistoryKeepsTheLastTenAndReadsAsNumberedText) {
  GameManager::State state(Type::None);
  EXPECT_EQ(state.GetLastStateInfo(), "");
  // Eleven entries, numbered 0 to 10, for a history of ten: entry 0 drops out, which leaves 1
  // (MainMenu) at the front and 10 (LevelWon) at the back.
  for (int i = 0; i < 11; ++i) state.SetOldStates(static_cast<Type>(i));
  ASSERT_EQ(state.LastStates().size(), 10u);
  EXPECT_EQ(state.LastStates().front(), Type::MainMenu);
  EXPECT_EQ(state.LastStates().back(), Type::LevelWon);
  // The first 40 characters end right after the number of the third item, so the text is checked
  // for its numbering, names and separators but not for the third name.
  EXPECT_EQ(state.GetLastStateInfo().substr(0, 40), "1: MainMenu  --  2: LevelStarting  --  3");
  EXPECT_EQ(state.StateType(), Type::None) << "the history alone never moves the state";
}

TEST(GameManagerState, ParameterReachesTheActionAndPlainAndParameterPairsAreSeparate) {
  MF::Test::TestWorld tw;
  GameManager::State state(Type::Match3Playing);
  bool won = false;
  state.AddTransition(Type::Match3Playing, Type::LevelEnded,
                      GameManager::State::ParamAction([&](GameManager::EventParam<>& p) {
                        // The cast is to a reference, so a parameter of another type would throw
                        // std::bad_cast instead of leaving won at false unnoticed.
                        won = dynamic_cast<GameManager::EventParam<GameManager::LevelEndParams>&>(p).param.IsWon;
                      }));
  state.AddTransition(Type::Match3Playing, Type::LevelEnded, [] {});  // other map: no warning
  // Checked before the repeated registrations below, which are meant to warn.
  EXPECT_EQ(tw.logs().Count(LogType::Warning), 0u);
  state.AddTransition(Type::Match3Playing, Type::Math3ToArena, [] {});
  state.AddTransition(Type::Match3Playing, Type::Math3ToArena, [] {});
  // Registered by a single state, without a source, so its warning names one key where the one for
  // AddTransition names a pair.
  state.SetTransition(Type::Match3Playing, [] {});
  state.SetTransition(Type::Match3Playing, [] {});
  EXPECT_TRUE(
      tw.logs().Contains("Key (Match3Playing, Math3ToArena) already exists, overriding value.", LogType::Warning));
  EXPECT_TRUE(tw.logs().Contains("Key Match3Playing already exists, overriding value.", LogType::Warning));
  // The plain action registered later for the same pair has not displaced this one: the request
  // with a parameter still reaches the first action.
  EXPECT_TRUE(state.TransitionTo(Type::LevelEnded, GameManager::LevelEndParams(true, false)));
  EXPECT_TRUE(won);
}

TEST(GameManagerState, ThrowingActionLeavesTheTargetSetAndSkipsHistoryAndEvents) {
  GameManager::State state(Type::ArenaPlaying);
  state.AddTransition(Type::ArenaPlaying, Type::ComboCheck, [] { throw std::runtime_error("combo failed"); });
  int changes = 0;
  auto sub = GameManager::StateChanged.Subscribe([&] { ++changes; });
  EXPECT_THROW(state.TransitionTo(Type::ComboCheck), std::runtime_error);
  // There is no rollback. After the exception the machine is in ComboCheck although neither the
  // history nor StateChanged ever told of it, so a caller that catches the exception cannot rely
  // on them.
  EXPECT_EQ(state.StateType(), Type::ComboCheck);
  EXPECT_TRUE(state.LastStates().empty());
  EXPECT_EQ(changes, 0);
}

TEST(GameManagerState, LateBattleAfterTheLevelEndedIsRefused) {
  GameManager::State state(Type::LevelEnded);
  // Gives LevelEnded one valid way out, so the refusal below comes from the missing pair and not
  // from a state without any transitions.
  state.AddTransition(Type::LevelEnded, Type::LevelReplay, [] {});
  EXPECT_FALSE(state.TransitionTo(Type::ComboCheck));
  EXPECT_EQ(state.StateType(), Type::LevelEnded);
}

}  // namespace
