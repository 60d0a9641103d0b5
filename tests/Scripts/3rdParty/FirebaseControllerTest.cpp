/*
 * Checks the wrapper over Firebase analytics and crash reporting, which holds calls until the
 * dependency check succeeds and then replays them on the main thread. The tests queue calls, run
 * the check, step a frame so that the main thread takes the answer, and compare the recorded
 * history as text. Once ready, calls go straight to the service, and a later check has nothing old
 * to replay. A successful check also sends the player's status, if there is a save, and asks for
 * the instance id.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "tests/Scripts/3rdParty/WrapperTestSupport.h"

namespace {

using MF::FirebaseController;
using Platform::DependencyStatus;
using Texts = std::vector<std::string>;
using I = FirebaseController::ItemTypes;
using C = FirebaseController::CurrencyUsed;
// These two mark an absent number. An argument equal to its marker is left out of the event.
constexpr double NoDouble = FirebaseController::NoDouble;
constexpr int NoInt = FirebaseController::NoInt;

// The status event of a newly created save, with every value sent as text. It depends on the
// starting balances and level, so changing those in the save changes this line too.
const std::string kStatus =
    R"(LogEvent "user_status" bullet="500" antidote="5" rocket="3" big_rocket="3" magnet="3" battery="5" level="1")";

class FirebaseControllerTest : public MF::Test::WrapperTest {};

// Follows one controller through holding, readiness and direct sending. Both answers, the check
// and the instance id, come on a worker thread, and neither may have an effect before the next
// frame.
TEST_F(FirebaseControllerTest, EveryHeldCallIsReplayedOnceOnTheMainThreadInTheOrderOfKinds) {
  Create<MF::Save::SaveGame>("SaveGame");  // "user_status" reads the balances from it
  Probe();
  auto* firebase = Create<FirebaseController>("FirebaseController");

  // Calls of every kind, made in an order unlike the replay's.
  firebase->SetCrashlyticsKeyValue("Scene", "2_Game");
  firebase->SendException(std::runtime_error("boom"));
  firebase->SetCrashlyticsLog("Play | SoundController");
  firebase->SendTutorialEndEvent();
  // Three starts, but the expected list has a single "tutorial_begin": held tutorial starts are
  // kept as one pending event, not as a queue.
  for (int i = 0; i < 3; ++i) firebase->SendTutorialStartEvent();
  firebase->SendAdImpressionEvent(6, "platform", "banner", "network", "unit", "USD", 0.25);
  firebase->SendMoneySpendEvent(3, I::hero, C::bullet, 50);
  // The item is none, so the expected event has no item_name and carries only the currency and the
  // value.
  firebase->SendMoneyEarnEvent(2, I::none, C::battery, 1);
  firebase->SendLevelEndEvent(2, "Level_3", "true");
  firebase->SendLevelStartEvent(1, "Level_3");
  firebase->SendLevelUpEvent(2, "Hero_1", 4);
  FirebaseController::CustomParams params({"id", "status"}, {"3", "won"});
  firebase->SendCustomEventParam("level_end", params);
  params.ParamValueStrings[1] = "lost";  // the caller reuses its bag: the held call keeps what was asked
  params.EventParams.push_back("stars");
  params.ParamValueStrings.push_back("2");
  firebase->SendCustomEvent("level_start", "id", "3");
  firebase->SendCustomEvent("zero_energy");
  firebase->SetCrashlyticsKeyValue("Bullets", "500");
  firebase->SetCrashlyticsLog("second line");
  EXPECT_EQ(Calls(), Texts{}) << "nothing reaches the service before it is ready";

  firebase->InitializeFirebase();
  fakes.analytics->AnswerDependencyCheckOnWorker(DependencyStatus::Available);
  // Changing the state or touching the queues on the worker would race with the game's own calls,
  // so readiness has to wait for the frame step.
  EXPECT_FALSE(firebase->IsReady()) << "the worker only hands the answer over";
  EXPECT_EQ(Calls(), Texts{"CheckDependencies"});

  tw.Step();
  EXPECT_TRUE(firebase->IsReady());
  // The replay order is part of the contract. Calls of one kind keep their own order, so
  // "level_start" stays before "zero_energy" and "Scene" before "Bullets". The exception follows
  // the keys and breadcrumbs, so its report can carry them.
  const Texts expected = {
      "CheckDependencies",
      R"(LogEvent "level_start" id="3")",
      R"(LogEvent "zero_energy")",
      R"(LogEvent "level_end" id="3" status="won")",
      R"(LogEvent "level_up" character="Hero_1" level=4)",
      R"(LogEvent "level_start" level_name="Level_3")",
      R"(LogEvent "level_end" level_name="Level_3" success="true")",
      R"(LogEvent "earn_virtual_currency" virtual_currency_name="battery" value=1.0)",
      R"(LogEvent "spend_virtual_currency" item_name="hero" virtual_currency_name="bullet" value=50.0)",
      R"(LogEvent "ad_impression" ad_platform="platform" ad_format="banner" ad_source="network" ad_unit_name="unit" currency="USD" value=0.25)",
      R"(LogEvent "tutorial_begin")",
      R"(LogEvent "tutorial_complete")",
      kStatus,
      R"(SetCustomKey "Scene" "2_Game")",
      R"(SetCustomKey "Bullets" "500")",
      R"(LogBreadcrumb "Play | SoundController")",
      R"(LogBreadcrumb "second line")",
      R"(RecordException "std::runtime_error" "boom" "")",
      "GetInstanceId",
  };
  EXPECT_EQ(Calls(), expected);
  EXPECT_TRUE(threads->AllOn(std::this_thread::get_id())) << "every replayed call is made on the main thread";

  // The instance id comes on a worker too and becomes a key at the next frame.
  fakes.analytics->Answers().AnswerOnWorker("GetInstanceId");
  EXPECT_EQ(Calls(expected.size()), Texts{});
  tw.Step();
  EXPECT_EQ(Calls(expected.size()), Texts{R"(SetCustomKey "user_pseudo_id" "fake-instance-id")"});

  // Ready: calls go straight through; a later check (the next menu visit) replays nothing again.
  firebase->SendCustomEvent("daily_gift_collected");
  // Taken after the direct event, which is therefore the last call counted. Reading from before -
  // 1 includes it and shows that it was sent at once.
  const std::size_t before = fakes.history->Size();
  MakeReady(*firebase);
  // The second check sends the status and asks for the id again, because these belong to every
  // successful check. None of the held events comes back.
  EXPECT_EQ(Calls(before - 1),
            (Texts{R"(LogEvent "daily_gift_collected")", "CheckDependencies", kStatus, "GetInstanceId"}));
  EXPECT_TRUE(threads->AllOn(std::this_thread::get_id()));
}

// The single-parameter event, held and replayed or sent at once: the same outcome either way.
TEST_F(FirebaseControllerTest, ASingleParameterEventTakesTheFirstPresentValue) {
  struct Case {
    std::string param, text;
    double number;
    int count;
    std::string sent;  // empty: nothing is sent
  };
  // The text wins over the double, and the double over the integer: with an empty text, 1.5 and 3
  // the event carries p=1.5, and 3 is used only when the double is absent. A named parameter
  // without a value sends nothing, while a missing name still sends the bare event.
  const std::vector<Case> cases = {
      {"", "x", 1.5, 3, R"(LogEvent "e")"},  // no parameter name: bare, whatever the values
      {"p", "x", 1.5, 3, R"(LogEvent "e" p="x")"},   {"p", "", 1.5, 3, R"(LogEvent "e" p=1.5)"},
      {"p", "", NoDouble, 3, R"(LogEvent "e" p=3)"}, {"p", "", NoDouble, NoInt, ""},
  };
  auto* firebase = Create<FirebaseController>("FirebaseController");
  // Both passes make the same calls, so the only difference between them is whether the controller
  // is ready.
  auto sendAll = [&] {
    for (const auto& c : cases) firebase->SendCustomEvent("e", c.param, c.text, c.number, c.count);
  };
  Texts expected;
  for (const auto& c : cases)
    if (!c.sent.empty()) expected.push_back(c.sent);
  // The replay is recorded together with the check and the id request, so only the "e" events are
  // picked out. The second pass needs no filter, since nothing but events follows its starting
  // point.
  auto events = [&](const Texts& texts) {
    Texts out;
    for (const auto& t : texts)
      if (t.rfind(R"(LogEvent "e")", 0) == 0) out.push_back(t);
    return out;
  };

  sendAll();
  MakeReady(*firebase);
  EXPECT_EQ(events(Calls()), expected) << "replayed";
  const std::size_t before = fakes.history->Size();
  sendAll();
  EXPECT_EQ(Calls(before), expected) << "sent at once";
}

// What the standard events and the multi-parameter event carry: the present arguments only.
TEST_F(FirebaseControllerTest, StandardEventsCarryThePresentArgumentsWhateverTheCount) {
  auto* firebase = Create<FirebaseController>("FirebaseController");
  MakeReady(*firebase);
  const std::size_t before = fakes.history->Size();

  firebase->SendMoneyEarnEvent(0, I::shop, C::antidote, 5);   // count 0: bare
  firebase->SendMoneyEarnEvent(2, I::none, C::bullet, 1000);  // item none: currency and value
  firebase->SendMoneySpendEvent(3, I::out_of_moves_2, C::antidote, 2);
  firebase->SendMoneySpendEvent(5, I::none, C::none, NoDouble);  // a count too high adds nothing
  firebase->SendMoneySpendEvent(1, I::combo, C::magnet, 1);      // nor does one too low drop anything
  firebase->SendLevelUpEvent(2, "", NoInt);                      // nothing present: an empty list
  firebase->SendLevelStartEvent(0, "Level_3");
  firebase->SendLevelEndEvent(2, "Level_3", "");
  firebase->SendAdImpressionEvent(2, "", "banner", "", "", "", 0.5);
  firebase->SendCustomEventParam("no_bag", std::nullopt);
  // Names and values are paired up to the shorter list: three names with two values send a and b,
  // and c is dropped.
  firebase->SendCustomEventParam("uneven", FirebaseController::CustomParams({"a", "b", "c"}, {"1", "2"}));
  FirebaseController::CustomParams assigned;  // made empty and filled in by the caller
  assigned.EventParams = {"hero_index"};
  assigned.ParamValueStrings = {"2"};
  firebase->SendCustomEventParam("hero_selected", assigned);

  EXPECT_EQ(
      Calls(before),
      (Texts{
          R"(LogEvent "earn_virtual_currency")",
          R"(LogEvent "earn_virtual_currency" virtual_currency_name="bullet" value=1000.0)",
          R"(LogEvent "spend_virtual_currency" item_name="out_of_moves_2" virtual_currency_name="antidote" value=2.0)",
          R"(LogEvent "spend_virtual_currency")",
          R"(LogEvent "spend_virtual_currency" item_name="combo" virtual_currency_name="magnet" value=1.0)",
          R"(LogEvent "level_up")",
          R"(LogEvent "level_start")",
          R"(LogEvent "level_end" level_name="Level_3")",
          R"(LogEvent "ad_impression" ad_format="banner" value=0.5)",
          R"(LogEvent "no_bag")",
          R"(LogEvent "uneven" a="1" b="2")",
          R"(LogEvent "hero_selected" hero_index="2")",
      }));
}

// Readiness is not given up after a failed check. Calls made before and after the failure stay
// queued, and the next successful check replays them together in the usual order of kinds.
TEST_F(FirebaseControllerTest, AFailedCheckKeepsEveryQueueForALaterCheck) {
  auto* firebase = Create<FirebaseController>("FirebaseController");
  firebase->SendCustomEvent("zero_energy");
  firebase->SetCrashlyticsKeyValue("State", "1: LevelStarting  --  ");
  firebase->SendTutorialStartEvent();

  MakeReady(*firebase, DependencyStatus::UnavailableMissing);
  EXPECT_FALSE(firebase->IsReady());
  EXPECT_TRUE(
      tw.logs().Contains("Could not resolve all Firebase dependencies: UnavailableMissing", Engine::LogType::Error));
  // Made after the failure, to show that a finished but failed check does not open the direct
  // path.
  firebase->SetCrashlyticsLog("still held");
  EXPECT_EQ(Calls(), Texts{"CheckDependencies"});

  MakeReady(*firebase);
  // Reading from index 1 skips the first, failed check, which recorded nothing else.
  EXPECT_EQ(Calls(1), (Texts{
                          "CheckDependencies",
                          R"(LogEvent "zero_energy")",
                          R"(LogEvent "tutorial_begin")",
                          R"(SetCustomKey "State" "1: LevelStarting  --  ")",
                          R"(LogBreadcrumb "still held")",
                          "GetInstanceId",
                      }))
      << "no save game: no status event, the rest of the readiness goes on";
  EXPECT_TRUE(tw.logs().Contains("SendStatusEvent", Engine::LogType::Error));
}

// A replayed call is given up even when the service throws. Otherwise one bad event would be tried
// again at every check, or would hold back those behind it.
TEST_F(FirebaseControllerTest, ACallThatFailsDuringTheReplayIsNeverSentAgainAndTheOthersGoOn) {
  auto& probe = Probe();
  probe.failOn = "bad";
  auto* firebase = Create<FirebaseController>("FirebaseController");
  firebase->SendCustomEvent("first");
  firebase->SendCustomEvent("bad");
  firebase->SendCustomEvent("last");
  firebase->SetCrashlyticsKeyValue("Scene", "1_Menu");

  MakeReady(*firebase);
  EXPECT_TRUE(tw.logs().Contains("the service refused bad", Engine::LogType::Error));
  // The service would now accept the event, so a second attempt would show in the history instead
  // of failing unseen again.
  probe.failOn.clear();
  const std::size_t before = fakes.history->Size();
  MakeReady(*firebase);
  EXPECT_EQ(Calls(), (Texts{
                         "CheckDependencies",
                         R"(LogEvent "first")",
                         R"(LogEvent "last")",
                         R"(SetCustomKey "Scene" "1_Menu")",
                         "GetInstanceId",
                         "CheckDependencies",
                         "GetInstanceId",
                     }));
  // The second check adds just its own request and the one for the instance id. There is no save
  // here, so no status event is sent.
  EXPECT_EQ(fakes.history->Size(), before + 2);
}

TEST_F(FirebaseControllerTest, ASecondCopyRemovesItselfAndTheFirstKeepsItsQueues) {
  auto* first = Create<FirebaseController>("FirebaseController");
  first->SetCrashlyticsLog("held by the first");
  auto* second = Create<FirebaseController>("FirebaseController (again)");
  EXPECT_TRUE(second->IsDestroyed());
  EXPECT_EQ(FirebaseController::Instance(), first);
  EXPECT_TRUE(tw.logs().Lines().empty()) << "no message";

  MakeReady(*first);
  // Exactly one breadcrumb: the copy neither emptied the first controller's queue nor added to it.
  EXPECT_EQ(fakes.crashReports->Breadcrumbs(), Texts{"held by the first"});
}

TEST_F(FirebaseControllerTest, NoInstanceIdMeansNoKey) {
  fakes.analytics->SetInstanceId(std::nullopt);
  auto* firebase = Create<FirebaseController>("FirebaseController");
  MakeReady(*firebase);
  fakes.analytics->Answers().AnswerOnWorker("GetInstanceId");
  // One frame is enough to hand the answer over. The second gives a key written late the chance to
  // show.
  tw.Step(2);
  EXPECT_TRUE(fakes.crashReports->CustomKeys().empty());
}

}  // namespace
