#pragma once
// Lets any thread hand work to the main thread; the frame loop drains it once per frame,
// in the input phase, in the order posted.
#include <functional>

namespace Engine {

class MainThreadDispatcher {
 public:
  // Queues fn to run on the main thread; safe from any thread.
  static void Post(std::function<void()> fn);
  // Runs everything queued so far (main thread only); work posted meanwhile waits for the next drain.
  static void Drain();
  // Drops everything queued (a new world starts clean).
  static void Clear();
  // Number of queued items.
  static size_t Pending();
};

}  // namespace Engine
