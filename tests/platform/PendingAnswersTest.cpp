/*
 * Checks that callbacks held under a method name run oldest first, one round at a time, and that a
 * worker pool finishes its work although one task throws. The callbacks note their order or thread
 * id, and the tests read those notes straight after the answering call, so that call may return
 * only once the callbacks have run.
 */
#include <thread>

#include <gtest/gtest.h>

#include "platform/core/PendingAnswers.h"
#include "platform/core/WorkerThreads.h"
#include "tests/support/LogCapture.h"

namespace {

using Platform::PendingAnswers;

TEST(PendingAnswers, AnswersByMethodOldestFirstAndLaterAnswersWaitForTheNextRound) {
  PendingAnswers answers;
  std::vector<std::string> order;
  answers.Add("Fetch", [&] { order.push_back("fetch 1"); });
  answers.Add("Activate", [&] { order.push_back("activate"); });
  answers.Add("Fetch", [&] {
    order.push_back("fetch 2");
    // Added while the round is running, so that round still counts 2; it then waits behind
    // "activate", which makes the next round 2 as well.
    answers.Add("Fetch", [&] { order.push_back("fetch 3"); });  // made by an answer
  });

  EXPECT_EQ(answers.Count("Fetch"), 2u);
  EXPECT_EQ(answers.Answer("Fetch"), 2u);
  EXPECT_EQ(order, (std::vector<std::string>{"fetch 1", "fetch 2"}));
  EXPECT_EQ(answers.Count(), 2u);
  EXPECT_EQ(answers.Answer(), 2u);
  EXPECT_EQ(order, (std::vector<std::string>{"fetch 1", "fetch 2", "activate", "fetch 3"}));
  EXPECT_EQ(answers.Answer(), 0u);
}

TEST(PendingAnswers, AnswersOnAWorkerAndAutoAnswerUseAnotherThread) {
  PendingAnswers answers;
  std::thread::id seen;
  answers.Add("Check", [&] { seen = std::this_thread::get_id(); });
  auto worker = answers.AnswerOnWorker("Check");
  EXPECT_EQ(seen, worker);
  EXPECT_NE(seen, std::this_thread::get_id());

  answers.SetAutoAnswer(true);
  // A default id stands for no thread, so the first check below shows that the callback ran within
  // Add.
  seen = {};
  answers.Add("Check", [&] { seen = std::this_thread::get_id(); });
  EXPECT_NE(seen, std::thread::id());
  EXPECT_NE(seen, std::this_thread::get_id());
  EXPECT_EQ(answers.Count(), 0u);
}

TEST(WorkerThreads, AFailingWorkIsLoggedAndEveryThreadIsJoined) {
  MF::Test::LogCapture logs;
  std::atomic<int> done{0};
  {
    Platform::WorkerThreads workers;
    workers.Run([] { throw std::runtime_error("lost connection"); });
    for (int i = 0; i < 20; ++i) workers.Run([&] { ++done; });
  }
  EXPECT_EQ(done.load(), 20);
  EXPECT_TRUE(logs.Contains("Platform worker failed: lost connection", Engine::LogType::Error));
}

}  // namespace
