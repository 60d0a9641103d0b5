#pragma once
// A recording analytics service for tests. Every call goes into the call history; the
// dependency check and the instance-id query are held until the test answers them, from the
// thread of its choice (see PendingAnswers), or answered on a worker thread at once in
// auto-answer mode.
#include <mutex>

#include "platform/analytics/IAnalytics.h"
#include "platform/core/FakeService.h"

namespace Platform {

class FakeAnalytics : public FakeService, public IAnalytics {
 public:
  // One event as it was logged.
  struct Event {
    std::string name;
    std::vector<EventParameter> parameters;
    bool operator==(const Event&) const = default;
  };

  using FakeService::FakeService;

  void CheckDependencies(std::function<void(DependencyStatus)> onResult) override;
  void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters = {}) override;
  void GetInstanceId(std::function<void(std::optional<std::string>)> onResult) override;

  // The status held dependency checks are answered with (Available at first).
  void SetDependencyStatus(DependencyStatus status);
  // Answers the held dependency checks with status on the calling thread; returns how many.
  std::size_t AnswerDependencyCheck(DependencyStatus status);
  // Answers the held dependency checks with status on a new thread; returns its id.
  std::thread::id AnswerDependencyCheckOnWorker(DependencyStatus status);
  // The id held instance-id queries are answered with ("fake-instance-id" at first; none: failure).
  void SetInstanceId(std::optional<std::string> id);
  // Every event logged so far, oldest first.
  std::vector<Event> Events() const;

 private:
  mutable std::mutex _mutex;
  DependencyStatus _status = DependencyStatus::Available;
  std::optional<std::string> _instanceId = "fake-instance-id";
  std::vector<Event> _events;
};

}  // namespace Platform
