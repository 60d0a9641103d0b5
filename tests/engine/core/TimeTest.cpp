/*
 * Steps a test world by known amounts and compares scaled game time with unscaled time, then moves
 * the injected wall clock by hand.
 */
#include <gtest/gtest.h>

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
  tw.Step(60);
  // Sixty frames of 1/60 s at scale 0.5 add 0.5 s to game time, giving 1.5, while unscaled time
  // gains a full second.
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
  tw.world().Step(5.0);
  // Of a 5 s frame, game time receives 1/3 s at most; the unscaled delta keeps all 5.
  EXPECT_NEAR(Time::deltaTime(), 1.0 / 3.0, 1e-6);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 5.0, 1e-6);
}

TEST(Time, WallClockIsInjected) {
  MF::Test::TestWorld tw;
  auto t0 = WallClock::UtcNow();
  tw.wallClock().Advance(std::chrono::milliseconds(1500));
  EXPECT_EQ(WallClock::UtcNow() - t0, std::chrono::microseconds(1'500'000));
}
