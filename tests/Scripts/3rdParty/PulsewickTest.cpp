/*
 * Checks the mobile-analytics wrapper, which activates the service when created and holds events
 * until 1.1 s after the activation report reaches the main thread. It then sends "first_open" and
 * the held events, and later ones go out at once. A send that throws is caught and becomes a
 * breadcrumb, a crash report and an error line. The failure test therefore needs a ready Firebase
 * controller, and its throwing service must be installed before the wrapper is made.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/3rdParty/Pulsewick.h"
#include "tests/Scripts/3rdParty/WrapperTestSupport.h"

namespace {

using Texts = std::vector<std::string>;
using Params = std::map<std::string, std::string>;

class PulsewickTest : public MF::Test::WrapperTest {};

TEST_F(PulsewickTest, EventsWaitForActivationThenFollowFirstOpen) {
  auto* pulsewick = Create<Pulsewick>("Pulsewick");
  EXPECT_EQ(Calls(),
            (Texts{"Activate keys: missing exceptionsReporting=true sessionTimeoutSec=10 statisticsSending=true "
                   "locationTracking=false logs=false firstActivationAsUpdate=false"}));
  pulsewick->SendQuorraEvent("map_event", Params{{"level", "3"}});
  pulsewick->SendQuorraEvent("json_event", R"({"a":1})");
  pulsewick->SendQuorraEvent("plain_event");
  pulsewick->SendQuorraEvent("empty_json", "");
  pulsewick->SendQuorraEvent("no_map", std::nullopt);

  fakes.mobileAnalytics->Answers().AnswerOnWorker("Activate");
  tw.Step();  // the report reaches the main thread; the init events follow 1.1 s later
  // The activation has been reported, but the init events are still to come, so this event must be
  // held as well and not overtake "first_open".
  pulsewick->SendQuorraEvent("meanwhile");
  tw.StepSeconds(1.0);
  EXPECT_FALSE(pulsewick->IsActive());
  EXPECT_EQ(Calls().size(), 1u);

  // 1.0 s and 0.15 s make 1.15 s, just past the delay, after nothing was allowed at 1.0 s.
  tw.StepSeconds(0.15);
  EXPECT_TRUE(pulsewick->IsActive());
  // Held events come out by kind: plain, then JSON, then attributes. An event with empty JSON or
  // no map is sent bare but keeps the place of its kind, so "empty_json" follows "json_event" and
  // "no_map" comes last.
  EXPECT_EQ(Calls(1), (Texts{
                          R"(ReportEvent "first_open")",
                          R"(ReportEvent "plain_event")",
                          R"(ReportEvent "meanwhile")",
                          R"(ReportEventWithJson "json_event" json="{\"a\":1}")",
                          R"(ReportEvent "empty_json")",
                          R"(ReportEventWithAttributes "map_event" {level="3"})",
                          R"(ReportEvent "no_map")",
                      }));
  pulsewick->SendQuorraEvent("now");
  EXPECT_EQ(Calls().back(), R"(ReportEvent "now")");
}

// A mobile-analytics service that fails every event named "boom".
class FailingMobileAnalytics : public Platform::FakeMobileAnalytics {
 public:
  using FakeMobileAnalytics::FakeMobileAnalytics;
  // The check comes first and throws before the base class records anything, so a refused event
  // leaves no trace in the history.
  void ReportEvent(const std::string& m) override { Check(m), FakeMobileAnalytics::ReportEvent(m); }
  void ReportEventWithJson(const std::string& m, const std::string& j) override {
    Check(m), FakeMobileAnalytics::ReportEventWithJson(m, j);
  }
  void ReportEventWithAttributes(const std::string& m, const Params& a) override {
    Check(m), FakeMobileAnalytics::ReportEventWithAttributes(m, a);
  }

 private:
  static void Check(const std::string& m) {
    if (m == "boom") throw std::runtime_error("refused");
  }
};

TEST_F(PulsewickTest, AFailingSendIsReportedWithTheStateOfTheCall) {
  auto failing = std::make_shared<FailingMobileAnalytics>(fakes.history);
  // The cast to the interface makes this replace the installed mobile-analytics service. It shares
  // the fixture's history, so its calls are recorded with the others.
  Platform::Services::Install(std::shared_ptr<Platform::IMobileAnalytics>(failing));
  auto* firebase = Create<MF::FirebaseController>("FirebaseController");
  MakeReady(*firebase);
  auto* pulsewick = Create<Pulsewick>("Pulsewick");
  failing->Answers().Answer("Activate");
  tw.Step();
  tw.StepSeconds(1.15);
  ASSERT_TRUE(pulsewick->IsActive());

  pulsewick->SendQuorraEvent("boom");
  pulsewick->SendQuorraEvent("boom", "{}");
  pulsewick->SendQuorraEvent("boom", Params{});
  // Each form of the call leaves its own text, so a report shows which one failed. "parameters:
  // True" says only that a map was given, here an empty one.
  const Texts expected = {
      "SendQuorraEvent\n_isActive: True\nmessage: boom\n",
      "SendQuorraEvent json\n_isActive: True\nmessage: boom\njson: {}\n",
      "SendQuorraEvent dict\n_isActive: True\nmessage: boom\nparameters: True\n",
  };
  EXPECT_EQ(fakes.crashReports->Breadcrumbs(), expected);
  ASSERT_EQ(fakes.crashReports->Reports().size(), 3u);
  EXPECT_EQ(fakes.crashReports->Reports()[0].message, "refused");
  for (const auto& text : expected) EXPECT_TRUE(tw.logs().Contains(text + " refused", Engine::LogType::Error));
}

TEST_F(PulsewickTest, ASecondCopyRemovesItselfAndActivatesNothing) {
  auto* first = Create<Pulsewick>("Pulsewick");
  auto* second = Create<Pulsewick>("Pulsewick (again)");
  EXPECT_TRUE(second->IsDestroyed());
  EXPECT_EQ(Pulsewick::Instance(), first);
  // A single activation: the copy must go before it reaches the service, or the session would be
  // set up twice.
  EXPECT_EQ(fakes.history->CallsTo("Activate").size(), 1u);
}

}  // namespace
