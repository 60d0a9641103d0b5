#pragma once
// The worker threads on which the local implementations deliver their asynchronous answers, the
// way the vendor SDKs do: a callback never runs on the caller's thread. Every thread is joined
// when the owner is destroyed, so no answer outlives its service.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform {

class WorkerThreads {
 public:
  WorkerThreads() = default;
  ~WorkerThreads();
  WorkerThreads(const WorkerThreads&) = delete;
  WorkerThreads& operator=(const WorkerThreads&) = delete;

  // Runs work on a new thread; an exception it throws is logged as an error.
  void Run(std::function<void()> work);
  // Waits for every thread started so far (and for those they start).
  void JoinAll();

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::mutex _mutex;
  std::vector<Worker> _workers;
};

// Runs work on a new thread and waits for it; returns that thread's id. Exceptions are logged.
std::thread::id RunOnNewThread(const std::function<void()>& work);

}  // namespace Platform
