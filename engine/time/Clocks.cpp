/*
 * Measures frame lengths with the steady clock, which changes to the machine's calendar time
 * cannot move, and reads UTC from the system clock.
 */
#include "engine/core/World.h"
#include "engine/time/FrameClock.h"
#include "engine/time/WallClock.h"

namespace Engine {

double RealFrameClock::NextFrameDelta() {
  auto now = std::chrono::steady_clock::now();
  // The first call has no earlier reading, so it reports 1/60 s.
  if (!_started) {
    _started = true;
    _last = now;
    return 1.0 / 60.0;
  }
  double d = std::chrono::duration<double>(now - _last).count();
  _last = now;
  return d;
}

UtcTime SystemWallClock::UtcNow() {
  return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

UtcTime WallClock::UtcNow() { return World::Current().GetWallClock().UtcNow(); }

}  // namespace Engine
