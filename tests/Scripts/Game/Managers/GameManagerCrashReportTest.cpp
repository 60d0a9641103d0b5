/*
 * Checks that the game state machine's history and refused transitions reach the crash reporter
 * through FirebaseController. The tests drive a small state machine and read what the fake
 * reporter received, once with the controller ready from the start and once with it made ready
 * after the transitions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/Game/Managers/GameManagerState.h"
#include "tests/Scripts/3rdParty/WrapperTestSupport.h"

namespace {

using MF::GameManager;
using Type = GameManager::State::Type;

class GameManagerCrashReportTest : public MF::Test::WrapperTest {
 protected:
  // A machine with the level start's first two pairs, without the level behind their actions.
  GameManager::State* MakeState() {
    // The fixture owns the machine; a second call destroys the first one and leaves its pointer
    // dangling.
    _state = std::make_unique<GameManager::State>(Type::None);
    _state->AddTransition(Type::None, Type::LevelStarting, [] {});
    _state->AddTransition(Type::LevelStarting, Type::Match3Playing, [] {});
    return _state.get();
  }

 private:
  std::unique_ptr<GameManager::State> _state;
};

TEST_F(GameManagerCrashReportTest, StateHistoryAndRefusalsReachTheCrashReporterThroughTheWrapper) {
  auto* firebase = Create<MF::FirebaseController>("FirebaseController");
  MakeReady(*firebase);
  auto* state = MakeState();

  ASSERT_TRUE(state->TransitionTo(Type::LevelStarting));
  EXPECT_EQ(std::get<std::string>(fakes.crashReports->CustomKeys().at("State")), "1: LevelStarting  --  ");

  // No pair leads from LevelStarting to ArenaPlaying, so the move is refused, and the breadcrumb
  // still shows LevelStarting as the current state.
  ASSERT_FALSE(state->TransitionTo(Type::ArenaPlaying));
  EXPECT_EQ(fakes.crashReports->Breadcrumbs(),
            std::vector<std::string>{"TransitionTo | GameManager\ncurrentState: LevelStarting\n"
                                     "targetStateType: ArenaPlaying\n1: LevelStarting  --  "});
  ASSERT_EQ(fakes.crashReports->Reports().size(), 1u);
  EXPECT_EQ(fakes.crashReports->Reports()[0].message, "No valid state transition");
  // The breadcrumb goes before its report.
  const auto calls = Calls();
  ASSERT_GE(calls.size(), 2u);
  // rfind with position 0 can match only at the start, so this tests the prefix of the call.
  EXPECT_EQ(calls[calls.size() - 2].rfind("LogBreadcrumb", 0), 0u);
  EXPECT_EQ(calls.back().rfind("RecordException", 0), 0u);
}

TEST_F(GameManagerCrashReportTest, StateKeysSetBeforeReadinessArriveAfterIt) {
  auto* firebase = Create<MF::FirebaseController>("FirebaseController");
  auto* state = MakeState();
  ASSERT_TRUE(state->TransitionTo(Type::LevelStarting));
  ASSERT_TRUE(state->TransitionTo(Type::Match3Playing));
  EXPECT_TRUE(fakes.crashReports->CustomKeys().empty());

  MakeReady(*firebase);
  // Both early writes are delivered, not just the latest; the key ends with the second value,
  // which holds the full history.
  EXPECT_EQ(fakes.history->CallsTo("SetCustomKey").size(), 2u);
  EXPECT_EQ(std::get<std::string>(fakes.crashReports->CustomKeys().at("State")),
            "1: LevelStarting  --  2: Match3Playing  --  ");
}

}  // namespace
