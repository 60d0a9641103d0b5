// Events and completions arrive at the times the skeleton data gives, counted from the frame of
// the call, and never inside the call that starts an animation.
#include <gtest/gtest.h>

#include "tests/engine/skeletal/SkeletalFixture.h"

namespace {

using MF::Test::SkeletonFixture;
using ::testing::ElementsAre;

constexpr double kFrame = 1.0 / 60.0;

void ExpectTimes(const std::vector<double>& got, const std::vector<double>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-6) << "#" << i;
}

template <class T>
class SkeletonTiming : public ::testing::Test {};
using SkeletonKinds = ::testing::Types<Engine::SkeletonAnimation, Engine::SkeletonGraphic>;
TYPED_TEST_SUITE(SkeletonTiming, SkeletonKinds);

TYPED_TEST(SkeletonTiming, EventsAndCompletionOfAOneShotArriveAtTheirDataTimes) {
  SkeletonFixture<TypeParam> f;
  f.tw.Step(5);
  const double t0 = f.Now();
  auto entry = f.state().SetAnimation(0, "attack", false);
  ASSERT_TRUE(entry);
  EXPECT_THAT(f.Names(), ElementsAre("start attack"));  // nothing else inside the call
  f.tw.StepSeconds(2);
  ExpectTimes(f.TimesOf("event swish"), {t0 + 0.1});
  ExpectTimes(f.TimesOf("event hit"), {t0 + 0.25});
  ExpectTimes(f.TimesOf("complete attack"), {t0 + 0.5});
  EXPECT_TRUE(entry->IsComplete());
  EXPECT_EQ(f.state().GetCurrent(0), entry);  // a finished one-shot holds its last frame
}

TYPED_TEST(SkeletonTiming, ALoopCompletesAtEveryLoopEndAndRepeatsItsEvents) {
  SkeletonFixture<TypeParam> f;
  const double t0 = f.Now();
  f.state().SetAnimation(0, "idle", true);
  f.tw.StepSeconds(2.5);
  ExpectTimes(f.TimesOf("complete idle"), {t0 + 1, t0 + 2});
  ExpectTimes(f.TimesOf("event step"), {t0 + 0.5, t0 + 1.5, t0 + 2.5});
  // The event at 0 comes on the first frame, then together with each loop end, after it.
  ExpectTimes(f.TimesOf("event start"), {t0 + kFrame, t0 + 1, t0 + 2});
  auto names = f.Names();
  auto complete = std::find(names.begin(), names.end(), "complete idle");
  ASSERT_NE(complete, names.end());
  EXPECT_EQ(*(complete + 1), "event start");
}

TEST(SkeletonTiming, AZeroLengthAnimationCompletesOnALaterFrameOnly) {
  SkeletonFixture<> f;
  f.tw.Step(1);
  const long long callFrame = f.tw.world().GetTime().frameCount;
  f.state().SetAnimation(0, "blink", false);
  EXPECT_TRUE(f.TimesOf("complete blink").empty());
  f.tw.Step(1);
  ASSERT_EQ(f.TimesOf("complete blink").size(), 1u);
  EXPECT_EQ(f.heard.back().frame, callFrame + 1);
  f.tw.Step(3);
  EXPECT_EQ(f.TimesOf("complete blink").size(), 1u);  // not looping: once

  f.state().SetAnimation(0, "blink", true);  // looping: once every frame, from the next one
  EXPECT_EQ(f.TimesOf("complete blink").size(), 1u);
  f.tw.Step(3);
  EXPECT_EQ(f.TimesOf("complete blink").size(), 4u);
}

TEST(SkeletonTiming, AnAnimationSetDuringAnUpdateWaitsForTheNextFrame) {
  // Set from a component's Update before the skeleton's own Update in the same frame, and from
  // the state's own completion callback: both first move on the next frame.
  SkeletonFixture<> f;
  Engine::Subscription chain = f.state().Complete.Subscribe([&](Engine::TrackEntry& e) {
    if (e.Animation().name == "attack") f.state().SetAnimation(0, "blink", false);
  });
  f.state().SetAnimation(0, "attack", false);
  f.tw.StepSeconds(0.5);
  ASSERT_EQ(f.TimesOf("complete attack").size(), 1u);
  EXPECT_TRUE(f.TimesOf("complete blink").empty());
  const long long frame = f.heard.back().frame;
  f.tw.Step(1);
  ASSERT_EQ(f.TimesOf("complete blink").size(), 1u);
  EXPECT_EQ(f.heard.back().frame, frame + 1);
}

TEST(SkeletonTiming, AnimationStartSkipsEarlierEventsAndEachLoopRestartsThere) {
  SkeletonFixture<> f;
  const double t0 = f.Now();
  auto e = f.state().SetAnimation(0, "idle", true);
  e->animationStart = 0.25f;  // loops span 0.25..1
  f.tw.StepSeconds(1.6);
  ExpectTimes(f.TimesOf("complete idle"), {t0 + 0.75, t0 + 1.5});
  ExpectTimes(f.TimesOf("event step"), {t0 + 0.25, t0 + 1.0});
  EXPECT_TRUE(f.TimesOf("event start").empty());
  EXPECT_NEAR(e->AnimationTime(), 0.25 + std::fmod(1.6, 0.75), 1e-3);
}

TEST(SkeletonTiming, TimeScalesOfTheSkeletonAndTheGameMultiply) {
  SkeletonFixture<> f;
  f.skeleton->timeScale = 2;
  f.tw.world().GetTime().timeScale = 0.5;
  const double t0 = f.Now();
  f.state().SetAnimation(0, "attack", false);
  f.tw.StepSeconds(1);
  ExpectTimes(f.TimesOf("complete attack"), {t0 + 0.25});  // in game time, which runs at half speed

  f.heard.clear();
  f.skeleton->timeScale = 0;
  f.state().SetAnimation(0, "attack", false);
  f.tw.StepSeconds(2);
  EXPECT_TRUE(f.TimesOf("event hit").empty());
}

TEST(SkeletonTiming, ADisabledSkeletonStandsStill) {
  SkeletonFixture<> f;
  f.state().SetAnimation(0, "attack", false);
  f.skeleton->SetEnabled(false);
  f.tw.StepSeconds(1);
  EXPECT_TRUE(f.TimesOf("complete attack").empty());
  f.skeleton->SetEnabled(true);
  f.tw.StepSeconds(0.5);
  EXPECT_EQ(f.TimesOf("complete attack").size(), 1u);
}

}  // namespace
