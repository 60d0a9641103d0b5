/*
 * Holds a process-wide queue of callbacks behind one mutex. Post appends from whatever thread
 * calls it, and Drain takes the whole batch and runs it in order on its caller's thread.
 */
#include "engine/core/MainThreadDispatcher.h"

#include <mutex>
#include <vector>

#include "engine/log/Debug.h"

namespace Engine {
namespace {
std::mutex& QueueMutex() {
  static std::mutex m;
  return m;
}
std::vector<std::function<void()>>& Queue() {
  static std::vector<std::function<void()>> q;
  return q;
}
}  // namespace

void MainThreadDispatcher::Post(std::function<void()> fn) {
  std::lock_guard lock(QueueMutex());
  Queue().push_back(std::move(fn));
}

void MainThreadDispatcher::Drain() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(QueueMutex());
    // Swapping lets the callbacks run unlocked, so one that calls Post neither deadlocks nor
    // extends this batch.
    work.swap(Queue());
  }
  for (auto& fn : work) {
    // Caught per callback, so one failure does not drop the rest.
    try {
      fn();
    } catch (const std::exception& e) {
      Debug::LogException(e);
    } catch (...) {
      Debug::LogError("A posted main-thread call threw a non-standard exception");
    }
  }
}

void MainThreadDispatcher::Clear() {
  std::lock_guard lock(QueueMutex());
  Queue().clear();
}

size_t MainThreadDispatcher::Pending() {
  std::lock_guard lock(QueueMutex());
  return Queue().size();
}

}  // namespace Engine
