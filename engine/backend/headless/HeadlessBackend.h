#pragma once
// A front end with no window, no audio device and no input of its own: tests and --headless runs.
// When paced, it holds each frame to the given real-time length so an endless run does not spin.
#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/backend/Backend.h"

namespace Engine {

class HeadlessBackend : public IBackend {
 public:
  HeadlessBackend() = default;
  // Paces frames to framesPerSecond of real time (0: as fast as possible).
  explicit HeadlessBackend(double framesPerSecond) : _frameLength(framesPerSecond > 0 ? 1.0 / framesPerSecond : 0) {}

  bool PumpEvents() override { return true; }
  void Present() override {
    if (_frameLength <= 0) return;
    auto next = _last + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(_frameLength));
    auto now = std::chrono::steady_clock::now();
    if (next > now) std::this_thread::sleep_until(next);
    _last = std::max(next, now);
  }

 private:
  double _frameLength = 0;
  std::chrono::steady_clock::time_point _last = std::chrono::steady_clock::now();
};

}  // namespace Engine
