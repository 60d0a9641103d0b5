/*
 * Checks how the analytics wrapper holds calls made before its initialization and replays them
 * later. Each test makes a controller over fake services, moves the test clock and compares the
 * recorded calls as text. Initialization starts the session at once and lets new calls straight
 * through; one second later it sends "Start", followed by whatever was held. Tests that look only
 * at later calls note the size of the history first and read from there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/3rdParty/AnalyticsController.h"
#include "engine/io/Application.h"
#include "tests/Scripts/3rdParty/WrapperTestSupport.h"

namespace {

using MF::AnalyticsController;
using Texts = std::vector<std::string>;
using Flow = AnalyticsController::ResourceFlowType;
using Progression = AnalyticsController::ProgressionStatus;
using Severity = AnalyticsController::ErrorSeverity;

class AnalyticsControllerTest : public MF::Test::WrapperTest {};

TEST_F(AnalyticsControllerTest, HeldCallsFollowStartOneSecondAfterEachMenuStart) {
  auto* analytics = Create<AnalyticsController>("AnalyticsController");
  // Held before the first menu visit, in an order unlike the replay's.
  analytics->SetCustomDimension("Hexlings_True");
  analytics->SendErrorEvent(Severity::Warning, "late");
  analytics->SendProgressionEvent(Progression::Complete, "World_1", "Level_3", "", 12);
  analytics->SendResourcesEvent(Flow::Source, "Bullet", 1000, "RateUs", "RateUs");
  analytics->SendDesignEvent("ZeroEnergy");
  analytics->SendDesignEvent("Valued", 2.5f, AnalyticsController::DesignFields{{"hero", std::string("1")}});
  EXPECT_EQ(Calls(), Texts{});

  analytics->InitializeGameAnalytics();
  analytics->SendResourcesEvent(Flow::Sink, "Battery", 1, "Energy", "Energy");  // sent at once, before "Start"
  const Texts started = {
      R"(SetBuild ")" + Engine::Application::version() + R"(")",
      "Initialize keys: missing",
      "StartSession",
      R"(NewResourceEvent flow=Sink currency="Battery" amount=1.0 itemType="Energy" itemId="Energy")",
  };
  EXPECT_EQ(Calls(), started);
  // 0.95 s and then 0.1 s more bracket the one-second delay: nothing may be sent by the first
  // point, and everything must be sent by 1.05 s.
  tw.StepSeconds(0.95);
  EXPECT_EQ(Calls(started.size()), Texts{});

  tw.StepSeconds(0.1);
  // The replay goes by kind, not by time of call: design, resource, progression and error events,
  // then the custom dimension. Within a kind the call order stays, so "ZeroEnergy" comes before
  // "Valued".
  EXPECT_EQ(Calls(started.size()),
            (Texts{
                R"(NewDesignEvent "Start")",
                R"(NewDesignEvent "ZeroEnergy")",
                R"(NewDesignEvent "Valued" value=2.5 fields={hero="1"})",
                R"(NewResourceEvent flow=Source currency="Bullet" amount=1000.0 itemType="RateUs" itemId="RateUs")",
                R"(NewProgressionEvent status=Complete parts=["World_1","Level_3"] score=12)",
                R"(NewErrorEvent severity=Warning message="late")",
                R"(SetCustomDimension01 "Hexlings_True")",
            }));

  // The next menu visit: "Start" again, nothing held is sent twice.
  const std::size_t before = fakes.history->Size();
  analytics->InitializeGameAnalytics();
  tw.StepSeconds(1.05);
  EXPECT_EQ(Calls(before), (Texts{R"(SetBuild ")" + Engine::Application::version() + R"(")", "Initialize keys: missing",
                                  "StartSession", R"(NewDesignEvent "Start")"}));
}

// An empty string stands for an absent part and -1 for an absent score or value. Zero is a real
// number and is sent, as in score=0 and value=0.0.
TEST_F(AnalyticsControllerTest, ProgressionPartsCountFromTheLastPresentOneAndMarkersLeaveValuesOut) {
  auto* analytics = Create<AnalyticsController>("AnalyticsController");
  analytics->InitializeGameAnalytics();
  // Taken after initialization, so the session calls are left out. The clock does not move
  // afterwards, so the delayed "Start" can't appear in the comparison.
  const std::size_t before = fakes.history->Size();
  analytics->SendProgressionEvent(Progression::Start, "A", "B", "C", -1);
  analytics->SendProgressionEvent(Progression::Fail, "A", "", "", 0);
  analytics->SendProgressionEvent(Progression::Start, "A", "B", "", -1);
  analytics->SendDesignEvent("NoValue", -1);
  analytics->SendDesignEvent("Zero", 0);
  EXPECT_EQ(Calls(before), (Texts{
                               R"(NewProgressionEvent status=Start parts=["A","B","C"])",
                               R"(NewProgressionEvent status=Fail parts=["A"] score=0)",
                               R"(NewProgressionEvent status=Start parts=["A","B"])",
                               R"(NewDesignEvent "NoValue")",
                               R"(NewDesignEvent "Zero" value=0.0)",
                           }));
}

// Two seconds is well past the delay, so a count of zero shows that disabling stopped both the
// "Start" event and the held one.
TEST_F(AnalyticsControllerTest, DisablingCancelsThePendingReplay) {
  auto* analytics = Create<AnalyticsController>("AnalyticsController");
  analytics->SendDesignEvent("Held");
  analytics->InitializeGameAnalytics();
  analytics->SetEnabled(false);
  tw.StepSeconds(2);
  EXPECT_EQ(fakes.history->CallsTo("NewDesignEvent").size(), 0u);
}

TEST_F(AnalyticsControllerTest, ASecondCopyRemovesItself) {
  auto* first = Create<AnalyticsController>("AnalyticsController");
  first->SendDesignEvent("Held");
  auto* second = Create<AnalyticsController>("AnalyticsController (again)");
  // Read without stepping a frame: the copy removes itself while it is being created, before it
  // could take over the instance or the held calls.
  EXPECT_TRUE(second->IsDestroyed());
  EXPECT_EQ(AnalyticsController::Instance(), first);
  first->InitializeGameAnalytics();
  tw.StepSeconds(1.05);
  EXPECT_EQ(fakes.history->CallsTo("NewDesignEvent").size(), 2u);  // "Start" and the held one
}

}  // namespace
