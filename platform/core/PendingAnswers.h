#pragma once
// The answers a fake owes to asynchronous calls (a dependency check, a fetch, a review request),
// held until the test delivers them. A test chooses the thread: Answer runs them on the calling
// thread (a std::thread the test controls), AnswerOnWorker on a fresh thread it joins. In
// auto-answer mode each answer is delivered on a fresh thread before the call returns.
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Platform {

class PendingAnswers {
 public:
  // Holds the answer of a call to method (or delivers it at once in auto-answer mode).
  void Add(std::string method, std::function<void()> answer);
  // Number of held answers, of one method or (empty) of all.
  std::size_t Count(std::string_view method = {}) const;
  // Delivers the held answers of one method or (empty) of all, oldest first, on the calling
  // thread; answers added meanwhile wait for the next call. Returns how many were delivered.
  std::size_t Answer(std::string_view method = {});
  // As Answer, on a new thread that is joined before returning; returns that thread's id.
  std::thread::id AnswerOnWorker(std::string_view method = {});
  // Turns auto-answer mode on or off.
  void SetAutoAnswer(bool on);
  bool AutoAnswer() const;

 private:
  struct Pending {
    std::string method;
    std::function<void()> answer;
  };
  mutable std::mutex _mutex;
  std::vector<Pending> _pending;
  bool _auto = false;
};

}  // namespace Platform
