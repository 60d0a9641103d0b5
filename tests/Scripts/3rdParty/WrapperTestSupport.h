#pragma once
// Shared helpers of the wrapper tests: a test world with every platform fake installed, the
// wrappers created as the start scene creates them, the readiness report answered on a real
// worker thread, and decorators that note the thread of every service call (and can fail one).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Scripts/3rdParty/FirebaseController.h"
#include "engine/core/GameObject.h"
#include "platform/services/FakeServices.h"
#include "platform/services/Services.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {

// The threads service calls were made on.
class CallThreads {
 public:
  void Note() {
    std::lock_guard lock(_mutex);
    _ids.push_back(std::this_thread::get_id());
  }
  // True when every call so far was made on the given thread (and there was one).
  bool AllOn(std::thread::id id) const {
    std::lock_guard lock(_mutex);
    return !_ids.empty() && std::all_of(_ids.begin(), _ids.end(), [&](auto t) { return t == id; });
  }

 private:
  mutable std::mutex _mutex;
  std::vector<std::thread::id> _ids;
};

// Analytics calls passed on to the fake, noting their thread; an event named failOn throws instead.
class ProbedAnalytics : public Platform::IAnalytics {
 public:
  ProbedAnalytics(std::shared_ptr<Platform::FakeAnalytics> inner, std::shared_ptr<CallThreads> threads)
      : _inner(std::move(inner)), _threads(std::move(threads)) {}
  void CheckDependencies(std::function<void(Platform::DependencyStatus)> onResult) override {
    _inner->CheckDependencies(std::move(onResult));
  }
  void LogEvent(const std::string& name, const std::vector<Platform::EventParameter>& parameters = {}) override {
    _threads->Note();
    if (name == failOn) throw std::runtime_error("the service refused " + name);
    _inner->LogEvent(name, parameters);
  }
  void GetInstanceId(std::function<void(std::optional<std::string>)> onResult) override {
    _inner->GetInstanceId(std::move(onResult));
  }
  std::string failOn;

 private:
  std::shared_ptr<Platform::FakeAnalytics> _inner;
  std::shared_ptr<CallThreads> _threads;
};

// Crash-report calls passed on to the fake, noting their thread.
class ProbedCrashReports : public Platform::ICrashReports {
 public:
  ProbedCrashReports(std::shared_ptr<Platform::FakeCrashReports> inner, std::shared_ptr<CallThreads> threads)
      : _inner(std::move(inner)), _threads(std::move(threads)) {}
  void LogBreadcrumb(const std::string& line) override {
    _threads->Note();
    _inner->LogBreadcrumb(line);
  }
  void SetCustomKey(const std::string& key, const Platform::CustomKeyValue& value) override {
    _threads->Note();
    _inner->SetCustomKey(key, value);
  }
  void RecordException(const Platform::NonFatalReport& report) override {
    _threads->Note();
    _inner->RecordException(report);
  }

 private:
  std::shared_ptr<Platform::FakeCrashReports> _inner;
  std::shared_ptr<CallThreads> _threads;
};

class WrapperTest : public ::testing::Test {
 protected:
  WrapperTest() { fakes.Install(); }
  ~WrapperTest() override { Platform::Services::Reset(); }

  // Creates a component on an object of its own (Awake runs at once).
  template <class T>
  static T* Create(const std::string& name) {
    return Engine::GameObject::Create(name)->AddComponent<T>();
  }

  // Routes analytics and crash-report calls through the thread-noting decorators.
  ProbedAnalytics& Probe() {
    auto analytics = std::make_shared<ProbedAnalytics>(fakes.analytics, threads);
    Platform::Services::Install(std::shared_ptr<Platform::IAnalytics>(analytics));
    Platform::Services::Install(
        std::shared_ptr<Platform::ICrashReports>(std::make_shared<ProbedCrashReports>(fakes.crashReports, threads)));
    _probe = analytics;
    return *analytics;
  }

  // Starts the dependency check, answers it on a worker thread and runs the frame that hands
  // the answer to the main thread.
  void MakeReady(FirebaseController& firebase,
                 Platform::DependencyStatus status = Platform::DependencyStatus::Available) {
    firebase.InitializeFirebase();
    const auto worker = fakes.analytics->AnswerDependencyCheckOnWorker(status);
    EXPECT_NE(worker, std::this_thread::get_id());
    tw.Step();
  }

  // The call history as text, from index `from` on.
  std::vector<std::string> Calls(std::size_t from = 0) const {
    auto all = fakes.history->Texts();
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end());
  }

  TestWorld tw;
  Platform::FakeServices fakes;
  std::shared_ptr<CallThreads> threads = std::make_shared<CallThreads>();

 private:
  std::shared_ptr<ProbedAnalytics> _probe;
};

}  // namespace MF::Test
