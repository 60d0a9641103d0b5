#include <gtest/gtest.h>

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
  GameManager* MakeManager() {
    auto& w = Engine::World::Current();
    w.BeginBuild();
    auto* gm = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->SetInitialStateType(static_cast<int>(Type::None));
    w.EndBuild();
    return gm;
  }
};

TEST_F(GameManagerCrashReportTest, StateHistoryAndRefusalsReachTheCrashReporterThroughTheWrapper) {
  auto* firebase = Create<MF::FirebaseController>("FirebaseController");
  MakeReady(*firebase);
  auto* state = MakeManager()->GetState();

  ASSERT_TRUE(state->TransitionTo(Type::LevelStarting));
  EXPECT_EQ(std::get<std::string>(fakes.crashReports->CustomKeys().at("State")), "1: LevelStarting  --  ");

  ASSERT_FALSE(state->TransitionTo(Type::ArenaPlaying));
  EXPECT_EQ(fakes.crashReports->Breadcrumbs(),
            std::vector<std::string>{"TransitionTo | GameManager\ncurrentState: LevelStarting\n"
                                     "targetStateType: ArenaPlaying\n1: LevelStarting  --  "});
  ASSERT_EQ(fakes.crashReports->Reports().size(), 1u);
  EXPECT_EQ(fakes.crashReports->Reports()[0].message, "No valid state transition");
  // The breadcrumb goes before its report.
  const auto calls = Calls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[calls.size() - 2].rfind("LogBreadcrumb", 0), 0u);
  EXPECT_EQ(calls.back().rfind("RecordException", 0), 0u);
}

TEST_F(GameManagerCrashReportTest, StateKeysSetBeforeReadinessArriveAfterIt) {
  auto* firebase = Create<MF::FirebaseController>("FirebaseController");
  auto* state = MakeManager()->GetState();
  ASSERT_TRUE(state->TransitionTo(Type::LevelStarting));
  ASSERT_TRUE(state->TransitionTo(Type::Match3Playing));
  EXPECT_TRUE(fakes.crashReports->CustomKeys().empty());

  MakeReady(*firebase);
  EXPECT_EQ(fakes.history->CallsTo("SetCustomKey").size(), 2u);
  EXPECT_EQ(std::get<std::string>(fakes.crashReports->CustomKeys().at("State")),
            "1: LevelStarting  --  2: Match3Playing  --  ");
}

}  // namespace
