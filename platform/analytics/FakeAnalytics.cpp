/*
 * Records each call in the history first, then either stores the event or queues an answer under
 * the method's name. A queued answer reads the status or id when it is delivered, not when the
 * call was made, so a setter run in between decides what the callback receives. One mutex guards
 * the status, the id and the event list.
 */
#include "platform/analytics/FakeAnalytics.h"

#include "platform/analytics/AnalyticsCalls.h"

namespace Platform {

void FakeAnalytics::CheckDependencies(std::function<void(DependencyStatus)> onResult) {
  Record(AnalyticsCalls::CheckDependencies());
  Answers().Add("CheckDependencies", [this, onResult = std::move(onResult)] {
    DependencyStatus status;
    {
      // The lock ends before the callback runs, because the callback may call this fake again and
      // the mutex is not recursive.
      std::lock_guard lock(_mutex);
      status = _status;
    }
    if (onResult) onResult(status);
  });
}

void FakeAnalytics::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
  Record(AnalyticsCalls::LogEvent(name, parameters));
  std::lock_guard lock(_mutex);
  _events.push_back({name, parameters});
}

void FakeAnalytics::GetInstanceId(std::function<void(std::optional<std::string>)> onResult) {
  Record(AnalyticsCalls::GetInstanceId());
  Answers().Add("GetInstanceId", [this, onResult = std::move(onResult)] {
    std::optional<std::string> id;
    {
      std::lock_guard lock(_mutex);
      id = _instanceId;
    }
    if (onResult) onResult(id);
  });
}

void FakeAnalytics::SetDependencyStatus(DependencyStatus status) {
  std::lock_guard lock(_mutex);
  _status = status;
}

std::size_t FakeAnalytics::AnswerDependencyCheck(DependencyStatus status) {
  // Set before delivery, since the held answers read the stored status; it also stays in force for
  // later checks.
  SetDependencyStatus(status);
  return Answers().Answer("CheckDependencies");
}

std::thread::id FakeAnalytics::AnswerDependencyCheckOnWorker(DependencyStatus status) {
  SetDependencyStatus(status);
  return Answers().AnswerOnWorker("CheckDependencies");
}

void FakeAnalytics::SetInstanceId(std::optional<std::string> id) {
  std::lock_guard lock(_mutex);
  _instanceId = std::move(id);
}

std::vector<FakeAnalytics::Event> FakeAnalytics::Events() const {
  std::lock_guard lock(_mutex);
  return _events;
}

}  // namespace Platform
