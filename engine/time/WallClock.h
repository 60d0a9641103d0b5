#pragma once
// The calendar clock (UTC now), injected so that tests can set and advance it.
#include <chrono>
#include <cstdint>

namespace Engine {

using UtcTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

// The moment sec seconds and nsec nanoseconds after 1970-01-01 00:00 UTC; a moment outside
// UtcTime's range gives its first or last value instead of wrapping round.
UtcTime UtcFromSeconds(std::int64_t sec, std::int64_t nsec);

// Supplies the current UTC time.
class IWallClock {
 public:
  virtual ~IWallClock() = default;
  virtual UtcTime UtcNow() = 0;
};

// The machine's clock.
class SystemWallClock : public IWallClock {
 public:
  UtcTime UtcNow() override;
};

// A clock that only moves when told to.
class ManualWallClock : public IWallClock {
 public:
  explicit ManualWallClock(UtcTime start = UtcTime(std::chrono::seconds(1'800'000'000))) : _now(start) {}
  UtcTime UtcNow() override { return _now; }
  void Set(UtcTime t) { _now = t; }
  void Advance(std::chrono::microseconds d) { _now += d; }

 private:
  UtcTime _now;
};

// Reads the current world's wall clock.
class WallClock {
 public:
  // The current UTC time, with fractions of a second.
  static UtcTime UtcNow();
};

}  // namespace Engine
