#pragma once
// What every recording fake shares: the call history (possibly shared with other fakes, for the
// order of calls across services) and the answers it holds for its asynchronous calls.
#include <memory>
#include <vector>

#include "platform/core/CallLog.h"
#include "platform/core/PendingAnswers.h"

namespace Platform {

class FakeService {
 public:
  // history: the log to record into; a new one of its own when empty.
  explicit FakeService(std::shared_ptr<CallLog> history = nullptr)
      : _history(history ? std::move(history) : std::make_shared<CallLog>()) {}

  // The call history this fake records into (shared with other fakes when given so).
  CallLog& History() { return *_history; }
  const std::shared_ptr<CallLog>& HistoryPtr() const { return _history; }
  // Every call in the history, oldest first.
  std::vector<Call> Calls() const { return _history->Calls(); }
  // The answers held for asynchronous calls.
  PendingAnswers& Answers() { return _answers; }

 protected:
  void Record(Call call) { _history->Add(std::move(call)); }

 private:
  std::shared_ptr<CallLog> _history;
  PendingAnswers _answers;
};

}  // namespace Platform
