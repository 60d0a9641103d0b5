/*
 * Pins down when tweens start, move, loop and finish by stepping a simulated world frame by frame.
 * A test creates tweens, advances the frames, then compares transform values and the strings that
 * the Note callbacks append to the fixture's shared events list. A frame is 1/60 s, so 30 steps
 * make 0.5 s and the expected values follow from counting frames. Events pile up within a test, so
 * a second scenario has to clear the list first.
 */
#include "engine/core/World.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace Engine;
using MF::Test::TweenTest;

namespace {

// The OnStart, OnComplete and OnKill setters are chained after Tweens::Scale has returned. If the
// zero-length tween finished inside that call, its callbacks would not be attached yet and would
// be missed.
TEST_F(TweenTest, AZeroLengthTweenCompletesOnTheNextUpdateNotInsideTheCall) {
  Transform* t = MakeTransform();
  TweenHandle h = Tweens::Scale(t, 1.4f, 0).OnStart(Note("start")).OnComplete(Note("complete")).OnKill(Note("kill"));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(t->localScale, Vector3::one());
  EXPECT_TRUE(h.IsActive());
  tw.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));
  EXPECT_EQ(t->localScale, Vector3(1.4f, 1.4f, 1.4f));
  EXPECT_FALSE(h.IsActive());

  // The same for a sequence that holds only a callback.
  events.clear();
  // The callback inside the sequence runs before the sequence reports its own completion, both
  // within the one step.
  Tweens::Sequence().AppendCallback(Note("callback")).OnComplete(Note("sequence complete"));
  EXPECT_TRUE(events.empty());
  tw.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"callback", "sequence complete"}));
}

TEST_F(TweenTest, TweensFinishingInOneFrameCompleteInCreationOrder) {
  Transform* t = MakeTransform();
  // The later tween is created first but starts later; both end at 0.5 s.
  Tweens::Scale(t, 2.0f, 0.25f).SetDelay(0.25f).OnComplete(Note("first made"));
  Tweens::Value(0, 1, 0.5f, nullptr).OnComplete(Note("second made"));
  Tweens::Move(t, {1, 0, 0}, 0.5f).OnComplete(Note("third made"));
  // 29 frames are 0.483 s, one short of the common end at 0.5 s. The 30th frame finishes the three
  // together, so the log order can come only from creation order, not from delay or duration.
  tw.Step(29);
  EXPECT_TRUE(events.empty());
  tw.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"first made", "second made", "third made"}));
}

TEST_F(TweenTest, ATweenMadeInATweenCallbackStartsOnTheNextFrame) {
  // Zero means "has not happened yet". The nested callbacks capture these locals by reference,
  // which works because the stepping that fires them happens inside this test.
  long long completedAt = 0, startedAt = 0, instantAt = 0;
  Tweens::Value(0, 1, 0.1f, nullptr).OnComplete([&] {
    completedAt = Time::frameCount();
    Tweens::Value(0, 1, 1, nullptr).OnStart([&] { startedAt = Time::frameCount(); });
    Tweens::Value(0, 1, 0, nullptr).OnComplete([&] { instantAt = Time::frameCount(); });
  });
  // An assertion rather than an expectation, because the comparisons with completedAt + 1 below
  // mean nothing if the first tween has not completed.
  ASSERT_TRUE(tw.RunUntil([&] { return completedAt > 0; }, 10));
  // Still the frame in which the outer tween completed: neither new tween has run, not even the
  // zero-length one.
  EXPECT_EQ(startedAt, 0);
  EXPECT_EQ(instantAt, 0);
  tw.Step();
  EXPECT_EQ(startedAt, completedAt + 1);
  EXPECT_EQ(instantAt, completedAt + 1);
}

TEST_F(TweenTest, TweensUpdateAfterUpdateAndBeforeLateUpdate) {
  Transform* t = MakeTransform();
  // -1 is a value the move cannot produce, so a hook that did not run would fail the checks.
  float seenInUpdate = -1, seenInLate = -1;
  tw.world().AddFrameHook(FramePhase::Update, [&] { seenInUpdate = t->localPosition.x; });
  tw.world().AddFrameHook(FramePhase::LateUpdate, [&] { seenInLate = t->localPosition.x; });
  // Made during Update: it moves in the same frame's tween phase, with that frame's time.
  int hook = tw.world().AddFrameHook(FramePhase::Update, [&] {
    Tweens::LocalMove(t, {1, 0, 0}, 1).SetEase(Ease::Linear);
  });
  tw.Step();
  // Without the removal the next frame's Update would create a second LocalMove on the same
  // transform and disturb the 2/60 result.
  tw.world().RemoveFrameHook(hook);
  EXPECT_EQ(seenInUpdate, 0);
  EXPECT_NEAR(seenInLate, 1 / 60.0f, 1e-5);
  // In the second frame Update still sees the position left by the first, 1/60, while LateUpdate
  // sees 2/60, because the tween phase ran between them.
  tw.Step();
  EXPECT_NEAR(seenInUpdate, 1 / 60.0f, 1e-5);
  EXPECT_NEAR(seenInLate, 2 / 60.0f, 1e-5);
}

// The 0.5 s delay is 30 frames: 15 from Seconds(0.25), 14 more with no event, then one that starts
// the tween. The start value is read in that frame, so x runs from 5 to 10 rather than from 0, and
// half of the 0.5 s duration later it is 5 + 5 / 2 = 7.5.
TEST_F(TweenTest, ADelayWaitsAndTheStartValueIsReadWhenItEnds) {
  Transform* t = MakeTransform();
  Tweens::LocalMove(t, {10, 0, 0}, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear).OnStart(Note("start"));
  Seconds(0.25);
  t->localPosition = {5, 0, 0};  // moved by something else during the delay
  tw.Step(14);
  EXPECT_TRUE(events.empty());
  tw.Step();  // 0.5 s: the delay is over
  EXPECT_EQ(events, (std::vector<std::string>{"start"}));
  // The frame that ends the delay has no time left over for the tween, so x is still exactly the
  // start value.
  EXPECT_EQ(t->localPosition.x, 5);
  Seconds(0.25);
  EXPECT_NEAR(t->localPosition.x, 7.5f, 1e-4);
}

// Expected x for one loop type at 1.25 s, at 1.5 s and after both loops. At 1.25 s the second loop
// is a quarter done: Restart gives 0.25, Yoyo runs back to 1 - 0.25 = 0.75, and Incremental adds
// to the first loop's end, 1 + 0.25 = 1.25.
struct LoopCase {
  LoopType type;
  float at1_25, at1_5, atEnd;
};

TEST_F(TweenTest, LoopTypesRestartYoyoAndIncrement) {
  // A linear tween of x from 0 to 1 in 1 s, two loops.
  const LoopCase cases[] = {
      {LoopType::Restart, 0.25f, 0.5f, 1},
      {LoopType::Yoyo, 0.75f, 0.5f, 0},
      {LoopType::Incremental, 1.25f, 1.5f, 2},
  };
  std::vector<Transform*> ts;
  std::vector<int> steps(3, 0), completes(3, 0);
  for (int i = 0; i < 3; ++i) {
    ts.push_back(MakeTransform());
    // The index is captured by value because the callbacks fire long after this loop variable is
    // gone; the counters are captured by reference.
    Tweens::LocalMove(ts[i], {1, 0, 0}, 1)
        .SetEase(Ease::Linear)
        .SetLoops(2, cases[i].type)
        .OnStepComplete([&, i] { ++steps[i]; })
        .OnComplete([&, i] { ++completes[i]; });
  }
  Seconds(1.25);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(ts[i]->localPosition.x, cases[i].at1_25, 1e-4) << i;
  Seconds(0.25);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(ts[i]->localPosition.x, cases[i].at1_5, 1e-4) << i;
  Seconds(0.5);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(ts[i]->localPosition.x, cases[i].atEnd, 1e-5) << i;
    // The end of the last loop counts as a step too, so two loops give two steps but a single
    // completion.
    EXPECT_EQ(steps[i], 2) << i;
    EXPECT_EQ(completes[i], 1) << i;
  }
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteUntilKilled) {
  Transform* t = MakeTransform();
  int steps = 0;
  TweenHandle h = Tweens::LocalMove(t, {1, 0, 0}, 0.5f)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, LoopType::Yoyo)
                      .OnStepComplete([&] { ++steps; })
                      .OnComplete(Note("complete"))
                      .OnKill(Note("kill"));
  // 10.25 s is 20.5 loops of 0.5 s: 20 finished, and the next one halfway, which puts x at 0.5.
  Seconds(10.25);
  EXPECT_EQ(steps, 20);
  EXPECT_NEAR(t->localPosition.x, 0.5f, 1e-3);
  EXPECT_TRUE(h.IsPlaying());
  EXPECT_TRUE(events.empty());
  // A plain Kill reports only the kill; the completion callback stays silent.
  h.Kill();
  EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
  // Completing an endless tween ends the loop under way.
  Transform* u = MakeTransform();
  TweenHandle g = Tweens::LocalMove(u, {1, 0, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  Seconds(0.75);  // going back in loop 2
  // Kill(true) completes before killing. Loop 2 of a yoyo runs from 1 back to 0, so its end value
  // is 0, not the move's target of 1.
  g.Kill(true);
  EXPECT_EQ(u->localPosition.x, 0);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
  Transform* scaled = MakeTransform("scaled");
  Transform* real = MakeTransform("real");
  Tweens::LocalMove(scaled, {1, 0, 0}, 1);
  Tweens::LocalMove(real, {1, 0, 0}, 1).SetUpdate(true).OnComplete(Note("real done"));
  // With the time scale at 0, 60 frames add no scaled time, yet they are a full second for the
  // tween with SetUpdate(true).
  Time::SetTimeScale(0);
  tw.Step(60);
  EXPECT_EQ(scaled->localPosition.x, 0);
  EXPECT_EQ(real->localPosition.x, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"real done"}));
  Time::SetTimeScale(2);
  // At double scale, 30 frames give the scaled tween the whole second it still needs.
  tw.Step(30);
  EXPECT_EQ(scaled->localPosition.x, 1);
}

TEST_F(TweenTest, PauseHoldsTheTweenAndPlayGoesOn) {
  Transform* t = MakeTransform();
  TweenHandle h = Tweens::LocalMove(t, {1, 0, 0}, 1).SetEase(Ease::Linear).OnComplete(Note("complete"));
  Seconds(0.5);
  h.Pause();
  EXPECT_TRUE(h.IsActive());
  EXPECT_FALSE(h.IsPlaying());
  // One second is longer than the 0.5 s left, so a tween that kept running would have reached its
  // end here.
  Seconds(1);
  EXPECT_NEAR(t->localPosition.x, 0.5f, 1e-4);
  h.Play();
  EXPECT_TRUE(h.IsPlaying());
  Seconds(0.5);
  EXPECT_EQ(t->localPosition.x, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
}

TEST_F(TweenTest, CallbacksComeInTheirOrder) {
  Transform* t = MakeTransform();
  int updates = 0;
  Tweens::LocalMove(t, {1, 0, 0}, 2 / 60.0f)
      .SetLoops(2)
      .OnStart(Note("start"))
      .OnUpdate([&] {
        ++updates;
        events.push_back("update");
      })
      .OnStepComplete(Note("step"))
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  // Two loops of two frames take four frames. The fifth shows that nothing more is reported after
  // the kill.
  tw.Step(5);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "update", "update", "step", "update", "update", "step",
                                              "complete", "kill"}));
}

}  // namespace
