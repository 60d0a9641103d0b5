#pragma once
// Where the length of each frame comes from: real time in the window, a fixed step in tests
// and headless runs, so that a run is repeatable.
#include <chrono>

namespace Engine {

// Supplies the unscaled length of the next frame in seconds.
class IFrameClock {
 public:
  virtual ~IFrameClock() = default;
  virtual double NextFrameDelta() = 0;
};

// Every frame lasts the same step (1/60 s by default).
class FixedFrameClock : public IFrameClock {
 public:
  explicit FixedFrameClock(double step = 1.0 / 60.0) : _step(step) {}
  double NextFrameDelta() override { return _step; }
  void SetStep(double step) { _step = step; }

 private:
  double _step;
};

// Measures the real time since the previous frame.
class RealFrameClock : public IFrameClock {
 public:
  double NextFrameDelta() override;

 private:
  std::chrono::steady_clock::time_point _last{};
  bool _started = false;
};

}  // namespace Engine
