// Queued, replaced, cleared and empty entries: what is told when, and when queued entries start.
#include <gtest/gtest.h>

#include "tests/engine/skeletal/SkeletalFixture.h"

namespace {

using MF::Test::SkeletonFixture;
using ::testing::ElementsAre;

// The delay of 0 puts the start at the end of attack, 0.5 s in. The whole hand-over falls in that
// one frame: attack completes and is interrupted, ended and disposed, then idle starts and its
// event at time 0 follows.
TEST(TrackQueue, AQueuedAnimationStartsWhenTheOneBeforeEnds) {
  SkeletonFixture<> f;
  const double t0 = f.Now();
  f.state().SetAnimation(0, "attack", false);
  auto next = f.state().AddAnimation(0, "idle", true, 0);
  next->mixDuration = 0.2f;
  EXPECT_THAT(f.Names(), ElementsAre("start attack"));
  EXPECT_EQ(f.state().GetCurrent(0)->Next(), next);
  f.tw.StepSeconds(0.5);
  EXPECT_THAT(f.Names(), ElementsAre("start attack", "event swish", "event hit", "complete attack", "interrupt attack",
                                     "end attack", "dispose attack", "start idle", "event start"));
  EXPECT_EQ(f.state().GetCurrent(0), next);
  f.tw.StepSeconds(1);
  // Idle began at 0.5 s and its loop lasts 1 s, so it first completes at 1.5 s.
  EXPECT_NEAR(f.TimesOf("complete idle").at(0), t0 + 1.5, 1e-6);
  // A full second has passed since the start, but the mix time stops at mixDuration.
  EXPECT_FLOAT_EQ(next->MixTime(), 0.2f);
}

TEST(TrackQueue, QueueDelaysCountFromTheStartOrTheEndOfTheEntryBefore) {
  struct Case {
    bool loopFirst;
    float delay;
    double stepBefore;  // seconds played before queueing
    double expectedStart;
  };
  // Attack lasts 0.5 s, so -0.1 means 0.5 - 0.1 = 0.4. Idle loops each second, so at 2.25 s it is
  // in its third loop, which ends at 3.0. In the last row attack ended at 0.5 s, so an entry
  // queued at 0.75 s has nothing left to wait for.
  const Case cases[] = {
      {false, 0.2f, 0, 0.2},   // above 0: from the start of the entry before
      {false, -0.1f, 0, 0.4},  // 0 or less: from its end
      {true, 0, 2.25, 3.0},    // a loop ends at the end of the loop it is in
      {false, 0, 0.75, 0.75},  // a one-shot already done: at once
  };
  for (const auto& c : cases) {
    SkeletonFixture<> f;
    const double t0 = f.Now();
    f.state().SetAnimation(0, c.loopFirst ? "idle" : "attack", c.loopFirst);
    if (c.stepBefore > 0) f.tw.StepSeconds(c.stepBefore);
    f.state().AddAnimation(0, "blink", false, c.delay);
    f.tw.StepSeconds(4);
    const auto starts = f.TimesOf("start blink");
    ASSERT_EQ(starts.size(), 1u);
    // Entries start on a frame, so a start may be up to one frame away from the exact time.
    EXPECT_NEAR(starts[0], t0 + c.expectedStart, 1.0 / 60 + 1e-6) << c.delay << " " << c.stepBefore;
  }
}

TEST(TrackQueue, AddingToAnEmptyTrackStartsAtOnceAfterTheDelay) {
  SkeletonFixture<> f;
  const double t0 = f.Now();
  auto e = f.state().AddAnimation(1, "attack", false, 0.5f);
  // The entry becomes current and tells its start inside the call; the delay holds back only its
  // playback. It therefore completes at 0.5 + 0.5 = 1.0 s.
  EXPECT_THAT(f.Names(), ElementsAre("start attack"));
  EXPECT_EQ(f.state().GetCurrent(1), e);
  // The count reaches up to the highest track used, so the empty track 0 is included.
  EXPECT_EQ(f.state().TrackCount(), 2);
  f.tw.StepSeconds(1.1);
  EXPECT_NEAR(f.TimesOf("complete attack").at(0), t0 + 1.0, 1e-6);
}

TEST(TrackQueue, ReplacingAndClearingTellEndAndDisposeInsideTheCall) {
  SkeletonFixture<> f;
  f.state().SetAnimation(0, "idle", true);
  f.state().AddAnimation(0, "attack", false, 0);
  f.state().SetAnimation(0, "attack", false);
  // The queued attack never started, so it is disposed without an end. The entry that was playing
  // gets interrupt, end and dispose, all before the new start.
  EXPECT_THAT(f.Names(), ElementsAre("start idle", "interrupt idle", "end idle", "dispose idle", "dispose attack",
                                     "start attack"));
  f.heard.clear();
  f.state().SetAnimation(2, "idle", true);
  f.state().ClearTracks();
  // Clearing goes from the lowest track up and tells no interrupt, since nothing takes the place
  // of the entries.
  EXPECT_THAT(f.Names(), ElementsAre("start idle", "end attack", "dispose attack", "end idle", "dispose idle"));
  EXPECT_EQ(f.state().GetCurrent(0), nullptr);
  EXPECT_EQ(f.state().GetCurrent(2), nullptr);
  f.heard.clear();
  f.state().ClearTrack(0);  // already clear
  f.state().ClearTrack(7);  // never used
  f.tw.StepSeconds(1);
  EXPECT_TRUE(f.heard.empty());
}

TEST(TrackQueue, ClearingOneTrackLeavesTheOthersPlaying) {
  SkeletonFixture<> f;
  f.state().SetAnimation(0, "idle", true);
  f.state().SetAnimation(1, "attack", false);
  f.state().ClearTrack(1);
  f.tw.StepSeconds(1);
  // Idle reaches its loop end after 1 s, so track 0 was not disturbed.
  EXPECT_EQ(f.TimesOf("complete idle").size(), 1u);
  EXPECT_TRUE(f.TimesOf("complete attack").empty());
}

TEST(TrackQueue, AnEmptyAnimationFadesTheTrackOutAndClearsIt) {
  SkeletonFixture<> f;
  const double t0 = f.Now();
  f.state().SetAnimation(0, "idle", true);
  // The delay is above 0, so it counts from the start of idle and not from the end of its loop.
  auto empty = f.state().AddEmptyAnimation(0, 1.0f, 1.0f);  // starts 1 s in, fades over 1 s
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->IsEmptyAnimation());
  EXPECT_FLOAT_EQ(empty->mixDuration, 1.0f);
  f.tw.StepSeconds(3);
  EXPECT_NEAR(f.TimesOf("start <empty>").at(0), t0 + 1, 1e-6);
  EXPECT_EQ(f.TimesOf("complete <empty>").size(), 1u);
  // Start at 1 s plus a fade of 1 s. When the fade is over the entry ends by itself and the track
  // is left without a current entry.
  EXPECT_NEAR(f.TimesOf("end <empty>").at(0), t0 + 2, 1e-6);
  EXPECT_EQ(f.state().GetCurrent(0), nullptr);

  f.heard.clear();
  f.state().SetAnimation(0, "attack", false);
  f.state().SetEmptyAnimation(0, 0.25f);
  EXPECT_THAT(f.Names(),
              ElementsAre("start attack", "interrupt attack", "end attack", "dispose attack", "start <empty>"));
  f.tw.StepSeconds(0.5);
  EXPECT_EQ(f.state().GetCurrent(0), nullptr);
}

TEST(TrackQueue, UnknownAnimationsAndNegativeTracksWarnAndChangeNothing) {
  SkeletonFixture<> f;
  auto idle = f.state().SetAnimation(0, "idle", true);
  // Drops the start of idle, so that the final check sees only what the refused calls might tell.
  f.heard.clear();
  EXPECT_EQ(f.state().SetAnimation(0, "nope", true), nullptr);
  EXPECT_EQ(f.state().AddAnimation(0, "nope", true, 0), nullptr);
  EXPECT_EQ(f.state().SetAnimation(-1, "idle", true), nullptr);
  EXPECT_TRUE(f.tw.logs().Contains("Animation not found: nope", Engine::LogType::Warning));
  EXPECT_TRUE(f.tw.logs().Contains("Track index cannot be negative", Engine::LogType::Warning));
  EXPECT_EQ(f.state().GetCurrent(0), idle);
  // The refused AddAnimation must not leave anything queued behind idle.
  EXPECT_EQ(idle->Next(), nullptr);
  EXPECT_TRUE(f.heard.empty());
}

TEST(TrackQueue, ListenersMayClearTracksWhileEventsAreDelivered) {
  SkeletonFixture<> f;
  int hits = 0;
  Engine::Subscription s = f.state().Event.Subscribe([&](Engine::TrackEntry&, const Engine::EventData& ev) {
    // Clears the track from inside the delivery of its own event. Swish comes at 0.1 s and hit at
    // 0.25 s, so hit must not arrive any more.
    if (ev.name == "swish") f.state().ClearTracks();
    if (ev.name == "hit") ++hits;
  });
  f.state().SetAnimation(0, "attack", false);
  f.tw.StepSeconds(1);
  EXPECT_EQ(hits, 0);
  EXPECT_EQ(f.state().GetCurrent(0), nullptr);
  // The entry is disposed once, although it was cleared while the state was still working on it.
  EXPECT_EQ(f.TimesOf("dispose attack").size(), 1u);
}

TEST(TrackQueue, AThrowingListenerIsLoggedAndTheOthersStillHear) {
  SkeletonFixture<> f;
  // The fixture has already subscribed its own listeners, so this one throws in the middle of a
  // shared notification.
  Engine::Subscription s = f.state().Start.Subscribe([](Engine::TrackEntry&) { throw std::runtime_error("boom"); });
  f.state().SetAnimation(0, "attack", false);
  f.tw.StepSeconds(1);
  EXPECT_TRUE(f.tw.logs().Contains("boom", Engine::LogType::Exception) || f.tw.logs().Contains("boom"));
  // Playback ran on to the end of attack, so the exception did not stop the update or the other
  // listeners.
  EXPECT_EQ(f.TimesOf("complete attack").size(), 1u);
}

}  // namespace
