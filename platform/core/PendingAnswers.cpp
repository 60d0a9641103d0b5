/*
 * Holds callbacks in a list until they are asked for by method name. The mutex protects the list
 * and the mode but is released before callbacks run, so a callback can add further answers without
 * a deadlock.
 */
#include "platform/core/PendingAnswers.h"

#include "platform/core/WorkerThreads.h"

namespace Platform {

void PendingAnswers::Add(std::string method, std::function<void()> answer) {
  {
    std::lock_guard lock(_mutex);
    if (!_auto) {
      _pending.push_back({std::move(method), std::move(answer)});
      return;
    }
  }
  RunOnNewThread(answer);
}

std::size_t PendingAnswers::Count(std::string_view method) const {
  std::lock_guard lock(_mutex);
  std::size_t n = 0;
  for (const auto& p : _pending)
    if (method.empty() || p.method == method) ++n;
  return n;
}

std::size_t PendingAnswers::Answer(std::string_view method) {
  std::vector<Pending> due;
  {
    std::lock_guard lock(_mutex);
    for (auto it = _pending.begin(); it != _pending.end();) {
      if (method.empty() || it->method == method) {
        // Taken out of the list before it runs, so a concurrent or nested Answer cannot deliver it
        // twice.
        due.push_back(std::move(*it));
        it = _pending.erase(it);
      } else {
        ++it;
      }
    }
  }
  // Delivered outside the lock: an answer may well make the next call to the fake.
  for (auto& p : due) p.answer();
  return due.size();
}

std::thread::id PendingAnswers::AnswerOnWorker(std::string_view method) {
  std::string m(method);
  // Goes through Answer, so the held answers are picked on the new thread when it runs.
  return RunOnNewThread([this, m] { Answer(m); });
}

void PendingAnswers::SetAutoAnswer(bool on) {
  std::lock_guard lock(_mutex);
  // Answers already held stay held when the mode is turned on; they still need an Answer call.
  _auto = on;
}

bool PendingAnswers::AutoAnswer() const {
  std::lock_guard lock(_mutex);
  return _auto;
}

}  // namespace Platform
