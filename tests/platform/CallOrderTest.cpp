/*
 * Runs calls through several fake services that record into one shared history, then compares the
 * history's texts with the expected sequence. The first test calls the services directly. The
 * second holds calls as closures, has the dependency check answered on a worker, and lets the
 * posted task replay them when the test world steps. Nothing replays before that step, so the test
 * checks the history both before and after it.
 */
#include <gtest/gtest.h>

#include "engine/core/MainThreadDispatcher.h"
#include "platform/analytics/StandardNames.h"
#include "platform/services/FakeServices.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace Platform;

TEST(CallOrder, OneHistoryKeepsTheOrderAcrossServicesAndKinds) {
  FakeServices fakes;
  fakes.analytics->LogEvent("user_status", {{"bullet", "100"}, {"level", 7}});
  fakes.crashReports->SetCustomKey("State", "Menu");
  fakes.gameAnalytics->NewDesignEvent("Start", std::nullopt, std::nullopt);
  fakes.crashReports->LogBreadcrumb("GM Start");
  // The enum names are recorded as their snake_case text, and 1000.0 keeps its decimal so it reads
  // differently from an integer. Parameters stay in the order given: virtual_currency_name comes
  // before value.
  fakes.analytics->LogEvent(StandardEvent::EarnVirtualCurrency,
                            {{StandardParameter::VirtualCurrencyName, "bullet"}, {StandardParameter::Value, 1000.0}});
  fakes.notifications->CancelAll();
  // Attributes are passed as b, a but expected as a, b, unlike event parameters, which keep the
  // caller's order.
  fakes.mobileAnalytics->ReportEventWithAttributes("first_open", {{"b", "2"}, {"a", "1"}});

  EXPECT_EQ(fakes.history->Texts(),
            (std::vector<std::string>{
                "LogEvent \"user_status\" bullet=\"100\" level=7",
                "SetCustomKey \"State\" \"Menu\"",
                "NewDesignEvent \"Start\"",
                "LogBreadcrumb \"GM Start\"",
                "LogEvent \"earn_virtual_currency\" virtual_currency_name=\"bullet\" value=1000.0",
                "CancelAll",
                "ReportEventWithAttributes \"first_open\" {a=\"1\" b=\"2\"}",
            }));
  EXPECT_EQ(fakes.history->CallsTo("LogEvent").size(), 2u);
  ASSERT_EQ(fakes.analytics->Events().size(), 2u);
  EXPECT_EQ(fakes.analytics->Events()[0].parameters[1], EventParameter("level", 7L));
  EXPECT_EQ(fakes.crashReports->CustomKeys().at("State"), CustomKeyValue(std::string("Menu")));
}

// The pattern the wrappers follow: calls made before readiness are held, the readiness answer
// comes on a worker, is posted to the main thread, and the held calls go out there, in order.
TEST(CallOrder, HeldCallsReplayedOnTheMainThreadAfterAWorkerAnswerKeepTheirOrder) {
  MF::Test::TestWorld tw;
  FakeServices fakes;
  // The closures capture the fakes by reference, so they must run before this scope ends.
  std::vector<std::function<void()>> held;
  held.push_back([&] { fakes.analytics->LogEvent("level_start", {{"id", "3"}}); });
  held.push_back([&] { fakes.crashReports->SetCustomKey("Game_Level", "3"); });
  held.push_back([&] { fakes.crashReports->LogBreadcrumb("Grid Fill"); });

  std::thread::id replayedOn;
  fakes.analytics->CheckDependencies([&](DependencyStatus status) {
    // This callback runs on the worker, so it only posts. The status is copied because the
    // parameter is gone by the time the task runs.
    Engine::MainThreadDispatcher::Post([&, status] {
      if (status != DependencyStatus::Available) return;
      replayedOn = std::this_thread::get_id();
      // Moving the list out first means a call that adds to held while replaying could not disturb
      // the loop.
      auto replay = std::move(held);
      held.clear();
      for (auto& call : replay) call();
    });
  });
  fakes.analytics->AnswerDependencyCheckOnWorker(DependencyStatus::Available);
  EXPECT_EQ(fakes.history->Size(), 1u);  // only the check so far
  tw.Step();

  // A default thread id matches no running thread, so this also fails if the replay never ran.
  EXPECT_EQ(replayedOn, std::this_thread::get_id());
  EXPECT_EQ(fakes.history->Texts(), (std::vector<std::string>{
                                        "CheckDependencies",
                                        "LogEvent \"level_start\" id=\"3\"",
                                        "SetCustomKey \"Game_Level\" \"3\"",
                                        "LogBreadcrumb \"Grid Fill\"",
                                    }));
}

}  // namespace
