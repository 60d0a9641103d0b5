/*
 * Plays sequences frame by frame in a test world and checks both the transforms they move and the
 * order in which callbacks fire. Callbacks append to the fixture's shared events list, so one
 * comparison covers order, count and absence. The tests cover how timeline positions are worked
 * out, how loops rewind or reverse, who controls a nested tween, when a sequence refuses changes,
 * and what happens when a child's target dies or its loop count has no end. Sequences are built
 * before the first step, because starting one closes it to additions.
 */
#include "tests/engine/tween/TweenFixture.h"

using namespace Engine;
using MF::Test::TweenTest;

namespace {

class SequenceTest : public TweenTest {
 protected:
  // A callback that writes name@frame.
  std::function<void()> At(const std::string& name) {
    // The frame number is read when the callback fires, not when it is built. The name is captured
    // by value because the argument is usually a temporary string.
    return [this, name] { events.push_back(name + "@" + std::to_string(Time::frameCount())); };
  }
};

TEST_F(SequenceTest, ATimelineOfAppendJoinInsertIntervalsAndCallbacks) {
  Transform* t = MakeTransform("t");
  Transform* s = MakeTransform("s");
  // Times are off the 1/60 s grid so each event falls clearly inside one frame.
  Tweens::Sequence()
      .Append(
          Tweens::LocalMove(t, {1, 0, 0}, 0.5f).SetEase(Ease::Linear).OnStart(At("A start")).OnComplete(At("A done")))
      .Join(Tweens::Scale(s, 2.0f, 0.5f).OnComplete(At("B done")))
      .AppendInterval(0.25f)
      .Append(
          Tweens::LocalMove(t, {3, 0, 0}, 0.5f).SetEase(Ease::Linear).OnStart(At("C start")).OnComplete(At("C done")))
      .Insert(0.26f, Tweens::Value(0, 1, 0.1f, nullptr).OnStart(At("D start")))
      .AppendCallback(At("end"))
      .InsertCallback(0.125f, At("early"))
      .PrependInterval(0.51f)
      .OnComplete(At("sequence done"));
  // At frame 91 C is about halfway. The prepended 0.51 s moves everything already placed,
  // including inserted items, so C begins at 0.51 + 0.5 + 0.25 = 1.26 s.
  tw.Step(91);
  // C read its start (where A left t) when the sequence reached it at 1.26 s.
  EXPECT_NEAR(t->localPosition.x, 1 + 2 * (91 / 60.0f - 1.26f) / 0.5f, 1e-3);
  tw.Step(20);
  // An event lands on the first frame at or after its time: the early callback is due at 0.125 +
  // 0.51 = 0.635 s, or 38.1 frames, and so fires on frame 39.
  EXPECT_EQ(events, (std::vector<std::string>{"A start@31", "early@39", "D start@47", "A done@61", "B done@61",
                                              "C start@76", "C done@106", "end@106", "sequence done@106"}));
  EXPECT_NEAR(t->localPosition.x, 3, 1e-5);
  EXPECT_EQ(s->localScale, Vector3(2, 2, 2));
}

TEST_F(SequenceTest, RestartLoopsRewindAndYoyoLoopsPlayBackwards) {
  Transform* r = MakeTransform("restart");
  Transform* y = MakeTransform("yoyo");
  int restartCalls = 0, yoyoCalls = 0, steps = 0;
  Tweens::Sequence()
      .Append(Tweens::LocalMove(r, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++restartCalls; })
      .SetLoops(2, LoopType::Restart)
      .OnStepComplete([&] { ++steps; });
  Tweens::Sequence()
      .Append(Tweens::LocalMove(y, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++yoyoCalls; })
      .SetLoops(2, LoopType::Yoyo);
  // After 0.75 s both sequences are halfway through their second loop. Their positions agree at
  // 0.5 although one is moving forward and the other back; the checks at 1 s tell them apart.
  tw.Step(45);
  EXPECT_NEAR(r->localPosition.x, 0.5f, 1e-4);
  EXPECT_NEAR(y->localPosition.x, 0.5f, 1e-4);
  EXPECT_EQ(restartCalls, 1);
  tw.Step(15);
  EXPECT_NEAR(r->localPosition.x, 1, 1e-5);
  EXPECT_NEAR(y->localPosition.x, 0, 1e-5);
  EXPECT_EQ(restartCalls, 2);
  EXPECT_EQ(yoyoCalls, 1) << "callbacks fire only playing forward";
  // A step is counted at the end of each loop, the last one included.
  EXPECT_EQ(steps, 2);
}

TEST_F(SequenceTest, KillingASequenceKillsWhatItHoldsAndNestedTweensObeyOnlyIt) {
  Transform* t = MakeTransform();
  TweenHandle child = Tweens::LocalMove(t, {1, 0, 0}, 1).SetEase(Ease::Linear).OnKill(Note("child kill"));
  SequenceHandle seq = Tweens::Sequence();
  seq.Append(child).OnKill(Note("sequence kill"));
  Seconds(0.25);
  // Neither call may have an effect while the sequence owns the child. Had the pause worked, x
  // would stay at 0.25; had the completion worked, it would be 1.
  child.Pause();
  child.Complete();
  Seconds(0.25);
  EXPECT_NEAR(t->localPosition.x, 0.5f, 1e-4) << "a nested tween follows its sequence only";
  seq.Kill();
  // Children are killed before the sequence reports its own kill.
  EXPECT_EQ(events, (std::vector<std::string>{"child kill", "sequence kill"}));
  EXPECT_FALSE(child.IsActive());
  Seconds(1);
  EXPECT_NEAR(t->localPosition.x, 0.5f, 1e-4);
}

TEST_F(SequenceTest, AStartedSequenceCannotChangeAndATweenGoesInOnlyOnce) {
  Transform* t = MakeTransform();
  TweenHandle move = Tweens::LocalMove(t, {1, 0, 0}, 0.5f);
  SequenceHandle first = Tweens::Sequence();
  first.Append(move);
  SequenceHandle second = Tweens::Sequence();
  second.Append(move);  // already placed
  EXPECT_TRUE(tw.logs().Contains("Only a new tween can be placed in a sequence"));
  // One frame is enough to start the first sequence and close it to further additions.
  tw.Step();
  TweenHandle late = Tweens::Scale(t, 2.0f, 0.1f).OnComplete(Note("late runs alone"));
  first.Append(late);
  EXPECT_TRUE(tw.logs().Contains("A sequence cannot change once it has started"));
  Seconds(0.6);
  EXPECT_EQ(t->localPosition.x, 1);
  // The refused tween is not lost or killed: it stays an independent tween and completes by
  // itself.
  EXPECT_EQ(events, (std::vector<std::string>{"late runs alone"}));
}

TEST_F(SequenceTest, ATweenInASequenceWhoseTargetDiesLeavesTheRestPlaying) {
  GameObject* doomed = GameObject::Create("doomed");
  Transform* other = MakeTransform("other");
  Tweens::Sequence()
      .Append(Tweens::LocalMove(doomed->transform(), {1, 0, 0}, 0.5f).OnKill(Note("doomed kill")))
      .Join(Tweens::LocalMove(other, {1, 0, 0}, 0.5f))
      .OnComplete(Note("sequence done"));
  Seconds(0.25);
  Object::Destroy(doomed);
  // Goes to 0.75 s, past the 0.5 s end, so the sequence has time to finish without its dead child.
  Seconds(0.5);
  EXPECT_EQ(events, (std::vector<std::string>{"doomed kill", "sequence done"}));
  EXPECT_EQ(other->localPosition.x, 1);
}

// Loop counts that mean "once": an endless tween placed in a sequence, and a loop count of 0.
TEST_F(SequenceTest, AnEndlessTweenInASequenceAndZeroLoopsPlayOnce) {
  Transform* t = MakeTransform("t");
  Transform* u = MakeTransform("u");
  int steps = 0;
  Tweens::Sequence()
      .Append(
          Tweens::LocalMove(t, {1, 0, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] {
            ++steps;
          }))
      .OnComplete(Note("sequence done"));
  Tweens::LocalMove(u, {1, 0, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(0, LoopType::Yoyo).OnComplete(Note("zero done"));
  // Stops halfway through what would be a second loop. A yoyo tween that went on would have come
  // back to 0.5 and not rest at 1.
  Seconds(0.75);
  EXPECT_EQ(events, (std::vector<std::string>{"sequence done", "zero done"}));
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(t->localPosition.x, 1) << "a second, backward loop would have begun";
  EXPECT_EQ(u->localPosition.x, 1);
}

}  // namespace
