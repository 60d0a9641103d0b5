/*
 * Steps a test world and compares scaled game time with real time, then checks the wall clock and
 * the conversion of system seconds. Time and WallClock are read through static calls, so the tests
 * that use them build a TestWorld first. The conversion test needs no world.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

TEST(Time, ScaleSlowsGameTimeButNotRealTime) {
  MF::Test::TestWorld tw;
  tw.Step(60);
  EXPECT_NEAR(Time::time(), 1.0, 1e-4);
  EXPECT_EQ(Time::frameCount(), 60);
  Time::SetTimeScale(0.5f);
  // Sixty frames of 1/60 s at half scale add 0.5 s to game time but a full second to unscaled
  // time.
  tw.Step(60);
  EXPECT_NEAR(Time::time(), 1.5, 1e-4);
  EXPECT_NEAR(Time::unscaledTime(), 2.0, 1e-4);
  EXPECT_NEAR(Time::deltaTime(), 1.0 / 120, 1e-6);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0 / 60, 1e-6);
  Time::SetTimeScale(0);
  tw.Step(10);
  EXPECT_NEAR(Time::time(), 1.5, 1e-4);
}

TEST(Time, LongFramesAreCappedForGameTime) {
  MF::Test::TestWorld tw;
  // One frame of 5 s moves game time by only 1/3 s, while the unscaled delta keeps all 5.
  tw.world().Step(5.0);
  EXPECT_NEAR(Time::deltaTime(), 1.0 / 3.0, 1e-6);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 5.0, 1e-6);
}

TEST(Time, WallClockIsInjected) {
  MF::Test::TestWorld tw;
  auto t0 = WallClock::UtcNow();
  tw.wallClock().Advance(std::chrono::milliseconds(1500));
  EXPECT_EQ(WallClock::UtcNow() - t0, std::chrono::microseconds(1'500'000));
}

// The operating system's seconds become a moment without wrapping: 1600 and 2300 stay where
// they are, and a moment beyond the type's range gives its first or last value.
TEST(Time, SystemSecondsSaturateInsteadOfWrapping) {
  using std::chrono::seconds;
  struct Case {
    const char* name;
    std::int64_t sec;
    Engine::UtcTime expected;
  };
  // Both dates would overflow 64-bit nanoseconds: 10,413,792,000 s is about 1.04e19 ns, past the
  // limit near 9.22e18.
  const Case cases[] = {
      {"1600-01-01", -11'676'096'000, Engine::UtcTime(seconds(-11'676'096'000))},
      {"2300-01-01", 10'413'792'000, Engine::UtcTime(seconds(10'413'792'000))},
      {"far past", std::numeric_limits<std::int64_t>::min(), Engine::UtcTime::min()},
      {"far future", std::numeric_limits<std::int64_t>::max(), Engine::UtcTime::max()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Engine::UtcFromSeconds(c.sec, 0), c.expected);
  }
  // Nanoseconds are cut to whole microseconds, not rounded up to 2 s.
  EXPECT_EQ(Engine::UtcFromSeconds(1, 999'999'999), Engine::UtcTime(std::chrono::microseconds(1'999'999)));
  // The machine's own clock reads a moment after 2020.
  EXPECT_GT(Engine::SystemWallClock().UtcNow(), Engine::UtcTime(seconds(1'577'836'800)));
}
