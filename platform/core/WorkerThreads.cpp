/*
 * Starts a thread for each piece of work and keeps it in a list guarded by _mutex, next to a done
 * flag shared with the thread. A finished thread is joined by a later Run, the others by JoinAll,
 * which the destructor calls.
 */
#include "platform/core/WorkerThreads.h"

#include "engine/log/Debug.h"

namespace Platform {
namespace {

void RunGuarded(const std::function<void()>& work) {
  // An exception leaving a thread's function would end the process through std::terminate.
  try {
    work();
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("Platform worker failed: ") + e.what());
  } catch (...) {
    Engine::Debug::LogError("Platform worker failed with an unknown exception");
  }
}

}  // namespace

WorkerThreads::~WorkerThreads() { JoinAll(); }

void WorkerThreads::Run(std::function<void()> work) {
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::vector<Worker> finished;
  std::lock_guard lock(_mutex);
  // Reap the threads that are over so a long run does not pile them up.
  for (auto it = _workers.begin(); it != _workers.end();) {
    if (it->done->load()) {
      finished.push_back(std::move(*it));
      it = _workers.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& w : finished) w.thread.join();
  _workers.push_back({std::thread([work = std::move(work), done] {
                        RunGuarded(work);
                        // Stored after the work has returned, so Run can join a flagged thread
                        // under the lock without waiting for its work.
                        done->store(true);
                      }),
                      done});
}

void WorkerThreads::JoinAll() {
  for (;;) {
    std::vector<Worker> workers;
    {
      // The lock covers only the swap: work still running may call Run, which needs the mutex.
      // Threads added that way are found by the next pass, until a swap yields an empty list.
      std::lock_guard lock(_mutex);
      workers.swap(_workers);
    }
    if (workers.empty()) return;
    for (auto& w : workers) w.thread.join();
  }
}

std::thread::id RunOnNewThread(const std::function<void()>& work) {
  std::thread::id id;
  std::thread thread([&] {
    id = std::this_thread::get_id();
    RunGuarded(work);
  });
  // The join also makes id safe to read, as the thread wrote it before ending.
  thread.join();
  return id;
}

}  // namespace Platform
