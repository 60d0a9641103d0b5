/*
 * Checks on which thread the answers to dependency checks and instance id queries arrive, and when
 * they reach the main thread. The fake holds each callback until the test answers it, or answers
 * at once in auto mode, while the local implementation answers from a thread of its own. Handover
 * notes the answering thread and posts the status to the dispatcher, which TestWorld::Step drains,
 * so handled stays empty until a frame has run.
 */
#include <atomic>
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/MainThreadDispatcher.h"
#include "platform/analytics/FakeAnalytics.h"
#include "platform/analytics/LocalAnalytics.h"
#include "tests/platform/PlatformTestSupport.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace Platform;

// What a wrapper does with the answer: note the worker's thread, post the answer to the main
// thread, and note the thread and the status it is handled with there.
struct Handover {
  std::thread::id answeredOn;
  std::thread::id handledOn;
  // Empty until the posted work has run, which tells "not handled yet" apart from every real
  // status.
  std::optional<DependencyStatus> handled;

  // The callback and the work it posts both hold this pointer, so the Handover must stay in place
  // until the frame after the answer.
  std::function<void(DependencyStatus)> Callback() {
    return [this](DependencyStatus status) {
      answeredOn = std::this_thread::get_id();
      // The status is copied into the posted work, because the callback's parameter is gone by the
      // time the frame runs it.
      Engine::MainThreadDispatcher::Post([this, status] {
        handledOn = std::this_thread::get_id();
        handled = status;
      });
    };
  }
};

TEST(Readiness, TheAnswerComesOnAWorkerAndReachesTheMainThreadAtTheNextFrame) {
  MF::Test::TestWorld tw;
  FakeAnalytics analytics;
  Handover handover;
  analytics.CheckDependencies(handover.Callback());
  EXPECT_EQ(analytics.Answers().Count("CheckDependencies"), 1u);

  std::thread::id worker = analytics.AnswerDependencyCheckOnWorker(DependencyStatus::Available);
  const auto main = std::this_thread::get_id();
  EXPECT_NE(worker, main);
  EXPECT_EQ(handover.answeredOn, worker);
  EXPECT_FALSE(handover.handled);  // nothing on the main thread before the frame drains it
  EXPECT_EQ(Engine::MainThreadDispatcher::Pending(), 1u);

  tw.Step();
  EXPECT_EQ(handover.handled, DependencyStatus::Available);
  EXPECT_EQ(handover.handledOn, main);
  EXPECT_EQ(analytics.Answers().Count(), 0u);
  EXPECT_EQ(analytics.AnswerDependencyCheck(DependencyStatus::Available), 0u);  // answered once only
}

TEST(Readiness, ATestCanAnswerFromItsOwnThreadWithAFailure) {
  MF::Test::TestWorld tw;
  FakeAnalytics analytics;
  // Both checks wait under the same method, so a single answer serves both and returns 2.
  Handover first, second;
  analytics.CheckDependencies(first.Callback());
  analytics.CheckDependencies(second.Callback());

  std::thread::id mine;
  std::thread own([&] {
    mine = std::this_thread::get_id();
    EXPECT_EQ(analytics.AnswerDependencyCheck(DependencyStatus::UnavailableMissing), 2u);
  });
  // Joining first makes the ids written on the other thread readable here without a lock.
  own.join();
  EXPECT_EQ(first.answeredOn, mine);
  EXPECT_EQ(second.answeredOn, mine);
  tw.Step();
  EXPECT_EQ(first.handled, DependencyStatus::UnavailableMissing);
  EXPECT_EQ(second.handled, DependencyStatus::UnavailableMissing);
  EXPECT_STREQ(ToString(DependencyStatus::UnavailableMissing), "UnavailableMissing");
}

TEST(Readiness, AutoAnswerDeliversOnAWorkerBeforeTheCallReturns) {
  MF::Test::TestWorld tw;
  FakeAnalytics analytics;
  analytics.Answers().SetAutoAnswer(true);
  analytics.SetInstanceId(std::nullopt);  // the id query fails
  Handover handover;
  analytics.CheckDependencies(handover.Callback());
  // The outer optional tells whether the callback ran at all, the inner one whether it was given
  // an id; a failed query therefore ends as a filled outer and an empty inner value.
  std::optional<std::optional<std::string>> id;
  analytics.GetInstanceId([&](std::optional<std::string> got) { id.emplace(got); });

  EXPECT_NE(handover.answeredOn, std::thread::id());
  EXPECT_NE(handover.answeredOn, std::this_thread::get_id());
  ASSERT_TRUE(id.has_value());
  EXPECT_FALSE(id->has_value());
  tw.Step();
  EXPECT_EQ(handover.handled, DependencyStatus::Available);
}

TEST(Readiness, TheLocalStandInAnswersAvailableOnAnotherThreadAndKeepsItsInstanceId) {
  MF::Test::TestWorld tw;
  // The promises are declared outside the block because the callbacks refer to them and they are
  // read after the analytics object is gone.
  std::promise<std::pair<DependencyStatus, std::thread::id>> check;
  std::promise<std::optional<std::string>> firstId, secondId;
  {
    LocalAnalytics analytics;
    analytics.CheckDependencies([&](DependencyStatus s) { check.set_value({s, std::this_thread::get_id()}); });
    analytics.GetInstanceId([&](std::optional<std::string> id) { firstId.set_value(id); });
  }
  // A future may be taken after the value was set, since the promise's shared state keeps it;
  // whichever comes first, Await gets the answer.
  auto checkFuture = check.get_future();
  auto [status, thread] = MF::Test::Await(checkFuture);
  EXPECT_EQ(status, DependencyStatus::Available);
  EXPECT_NE(thread, std::this_thread::get_id());

  auto firstFuture = firstId.get_future();
  auto id = MF::Test::Await(firstFuture);
  ASSERT_TRUE(id);
  EXPECT_EQ(id->size(), 32u);

  LocalAnalytics nextRun;  // the id belongs to the install, not to the run
  nextRun.GetInstanceId([&](std::optional<std::string> got) { secondId.set_value(got); });
  auto secondFuture = secondId.get_future();
  EXPECT_EQ(MF::Test::Await(secondFuture), id);
  // Both instances write to the same log, and the second one appends, so the first run's two lines
  // are still there.
  EXPECT_EQ(MF::Test::ReadLines(tw.dataDir() + "/platform/analytics.log"),
            (std::vector<std::string>{"CheckDependencies", "GetInstanceId", "GetInstanceId"}));
}

}  // namespace
