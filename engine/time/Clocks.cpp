#include <time.h>

#include <limits>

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

UtcTime UtcFromSeconds(std::int64_t sec, std::int64_t nsec) {
  using Rep = UtcTime::rep;
  constexpr Rep perSecond = 1'000'000;
  const Rep micros = nsec / 1000;
  if (sec > (std::numeric_limits<Rep>::max() - perSecond) / perSecond) return UtcTime::max();
  if (sec < (std::numeric_limits<Rep>::min() + perSecond) / perSecond) return UtcTime::min();
  return UtcTime(std::chrono::microseconds(sec * perSecond + micros));
}

UtcTime SystemWallClock::UtcNow() {
  // The system clock counts nanoseconds in 64 bits, which wraps round before 1677 and after 2262
  // (a clock set to 1600 would read as 2184); the seconds of the operating system do not.
  timespec now{};
  if (::clock_gettime(CLOCK_REALTIME, &now) != 0)
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
  return UtcFromSeconds(static_cast<std::int64_t>(now.tv_sec), static_cast<std::int64_t>(now.tv_nsec));
}

UtcTime WallClock::UtcNow() { return World::Current().GetWallClock().UtcNow(); }

}  // namespace Engine
