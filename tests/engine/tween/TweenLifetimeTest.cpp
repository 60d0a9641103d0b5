/*
 * Checks when tweens end and what their handles do afterwards. Tweens end here by completing, by
 * being killed through a handle, a target or the manager, by the destruction of their target, and
 * by the teardown of the whole world. The tests record completion and kill callbacks in the
 * fixture's events list and then keep stepping, so that late writes or repeated callbacks show up.
 * Two small components, Pulser and Mover, exercise the same kill calls from inside component
 * lifecycle methods.
 */
#include <memory>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace Engine;
using MF::Test::TweenTest;

namespace {

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedStopsWithoutWritingAndIsKilled) {
  GameObject* go = GameObject::Create("doomed");
  Transform* t = go->transform();
  auto* sprite = go->AddComponent<SpriteRenderer>();
  int writes = 0;
  TweenHandle move = Tweens::LocalMove(t, {10, 0, 0}, 1).OnComplete(Note("move complete")).OnKill(Note("move kill"));
  // This tween works through two lambdas, so SetTarget is what ties its life to the sprite and
  // thereby to the doomed object.
  TweenHandle custom = Tweens::To([] { return 0.0f; }, [&](float) { ++writes; }, 1.0f, 1)
                           .SetTarget(sprite)
                           .OnComplete(Note("custom complete"))
                           .OnKill(Note("custom kill"));
  Seconds(0.25);
  const Vector3 before = t->localPosition;
  const int writesBefore = writes;
  // Guards the later comparison: if the tween had not moved yet, an unchanged position would prove
  // nothing.
  ASSERT_GT(before.x, 0);

  // The object stays in memory until the end of this frame; the tween phase comes before that.
  Object::Destroy(go);
  // The position has to be checked inside the frame, while the transform can still be read. The
  // flag shows that the hook really ran.
  bool checked = false;
  int hook = tw.world().AddFrameHook(FramePhase::LateUpdate, [&] {
    EXPECT_EQ(t->localPosition, before) << "written after its object was destroyed";
    checked = true;
  });
  tw.Step();
  // The hook holds the transform's pointer, which is no longer valid after this frame, so it must
  // go before the later steps run it again.
  tw.world().RemoveFrameHook(hook);
  EXPECT_TRUE(checked);
  EXPECT_EQ(writes, writesBefore);
  // Destruction counts as a kill and not as a completion, so neither completion callback appears.
  EXPECT_EQ(events, (std::vector<std::string>{"move kill", "custom kill"}));
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(custom.IsActive());
  Seconds(1);  // freed objects are never read or written again (the sanitizer build checks)
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(TweenTest, KillCompleteAndAutoKill) {
  // One way of ending a half-finished tween, with the position, the callbacks and the handle state
  // expected right after it.
  struct Run {
    std::function<void(TweenHandle&)> act;
    float x;
    std::vector<std::string> events;
    bool active;
  };
  const Run runs[] = {
      {[](TweenHandle& h) { h.Kill(); }, 0.5f, {"kill"}, false},
      {[](TweenHandle& h) { h.Kill(true); }, 1, {"complete", "kill"}, false},
      {[](TweenHandle& h) { h.Complete(); }, 1, {"complete", "kill"}, false},
      {[](TweenHandle& h) { h.SetAutoKill(false).Complete(); }, 1, {"complete"}, true},
  };
  for (const Run& run : runs) {
    // The runs share the fixture's list, so it must be emptied before each one.
    events.clear();
    Transform* t = MakeTransform();
    TweenHandle h =
        Tweens::LocalMove(t, {1, 0, 0}, 1).SetEase(Ease::Linear).OnComplete(Note("complete")).OnKill(Note("kill"));
    Seconds(0.5);
    run.act(h);
    EXPECT_NEAR(t->localPosition.x, run.x, 1e-4);
    // Where both callbacks fire, completion comes before the kill. A plain kill leaves x at 0.5
    // and skips completion; the kept tween completes without a kill.
    EXPECT_EQ(events, run.events);
    EXPECT_EQ(h.IsActive(), run.active);
    Seconds(1);
    EXPECT_NEAR(t->localPosition.x, run.x, 1e-4) << "nothing moves after kill or completion";
    EXPECT_EQ(events, run.events) << "nothing fires twice";
  }
}

TEST_F(TweenTest, AKeptTweenStaysActiveAfterCompletingUntilKilled) {
  Transform* t = MakeTransform();
  TweenHandle h = Tweens::Scale(t, 2.0f, 0.25f).SetAutoKill(false).OnComplete(Note("complete")).OnKill(Note("kill"));
  Seconds(0.5);
  EXPECT_TRUE(h.IsActive());
  EXPECT_TRUE(h.IsComplete());
  EXPECT_FALSE(h.IsPlaying());
  EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
  // Completing or playing a finished tween again must not repeat its completion callback.
  h.Complete();
  h.Play();
  Seconds(0.5);
  EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
  h.Kill();
  EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenTest, DeadAndEmptyHandlesDoNothing) {
  TweenHandle empty;
  Transform* t = MakeTransform();
  TweenHandle done = Tweens::Scale(t, 2.0f, 0.1f);
  Seconds(0.2);
  TweenHandle killed = Tweens::Scale(t, 3.0f, 1).OnKill(Note("kill"));
  killed.Kill();
  // Three ways for a handle to have no tween: never assigned, finished and killed automatically,
  // and killed by hand. The full set of calls must be harmless on each.
  for (TweenHandle* h : {&empty, &done, &killed}) {
    h->SetEase(Ease::OutBounce).SetDelay(1).SetLoops(3).SetTarget(t).OnComplete(Note("late callback"));
    h->Play();
    h->Complete();
    h->Kill(true);
    EXPECT_FALSE(h->IsActive());
    EXPECT_FALSE(h->IsPlaying());
    EXPECT_FALSE(h->IsComplete());
  }
  // Long enough for a wrongly revived 0.1 s tween to sit out its new 1 s delay and show itself.
  Seconds(1.1);
  EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
  EXPECT_EQ(t->localScale, Vector3(2, 2, 2));
}

// Uses a plain test, because the fixture's world would live until after the body. The inner block
// ends the world while the handle remains.
TEST(TweenHandleLifetime, AHandleOutlivesItsWorld) {
  TweenHandle h;
  {
    MF::Test::TestWorld tw;
    h = Tweens::Scale(GameObject::Create("x")->transform(), 2.0f, 1).OnKill([] {
      FAIL() << "no callbacks at teardown";
    });
    tw.Step();
    // Makes sure the tween is alive just before teardown, so the inactive handle afterwards is due
    // to the world's end.
    EXPECT_TRUE(h.IsActive());
  }
  EXPECT_FALSE(h.IsActive());
  h.Kill(true);
  h.Complete();
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweensNestedOnesToo) {
  Transform* a = MakeTransform("a");
  Transform* b = MakeTransform("b");
  Tweens::LocalMove(a, {1, 0, 0}, 1).OnKill(Note("a move"));
  Tweens::Scale(a, 2.0f, 1).OnKill(Note("a scale"));
  TweenHandle bMove = Tweens::LocalMove(b, {1, 0, 0}, 1).OnKill(Note("b move"));
  TweenHandle seq = Tweens::Sequence()
                        .Append(Tweens::LocalRotate(a, {0, 0, 90}, 1).OnKill(Note("a nested")))
                        .Append(Tweens::LocalRotate(b, {0, 0, 90}, 1));
  Seconds(0.25);
  EXPECT_TRUE(Tweens::IsTweening(a));
  // The nested rotation counts like the two independent tweens, which makes three. The sequence
  // itself is not counted, as it goes on for its other child.
  EXPECT_EQ(Tweens::KillTweensOf(a), 3);
  EXPECT_EQ(events, (std::vector<std::string>{"a move", "a scale", "a nested"}));
  EXPECT_FALSE(Tweens::IsTweening(a));
  EXPECT_TRUE(Tweens::IsTweening(b));
  EXPECT_TRUE(bMove.IsActive());
  EXPECT_TRUE(seq.IsActive()) << "the sequence goes on without the killed part";
  const Vector3 frozen = a->localEulerAngles;
  // Together with the first quarter second this passes the 2 s length of the sequence, so the
  // second rotation has time to reach 90 degrees.
  Seconds(2);
  EXPECT_EQ(a->localEulerAngles, frozen);
  EXPECT_NEAR(b->localEulerAngles.z, 90, 1e-4);

  // Kill with completing jumps to the end.
  Transform* c = MakeTransform("c");
  Tweens::LocalMove(c, {4, 0, 0}, 1).OnComplete(Note("c complete"));
  EXPECT_EQ(Tweens::Kill(c, true), 1);
  EXPECT_EQ(c->localPosition.x, 4);
  EXPECT_EQ(events.back(), "c complete");
  EXPECT_EQ(Tweens::Kill(nullptr), 0);
}

TEST_F(TweenTest, KillAllStopsEverything) {
  Transform* t = MakeTransform();
  Tweens::LocalMove(t, {1, 0, 0}, 1).OnKill(Note("1"));
  Tweens::Value(0, 1, 1, nullptr).OnComplete(Note("2 complete"));
  Tweens::Sequence().Append(Tweens::Scale(t, 2.0f, 1).OnKill(Note("3 nested")));
  Seconds(0.1);
  // Counts the move, the value tween and the sequence. The nested scale is not counted separately,
  // although its kill callback still fires.
  EXPECT_EQ(Tweens::KillAll(), 3);
  EXPECT_EQ(events, (std::vector<std::string>{"1", "3 nested"}));
  EXPECT_EQ(tw.world().Service<TweenManager>().ActiveCount(), 0);
}

// A behaviour that tweens its own transform and stops the tweens when switched off or destroyed.
class Pulser : public Component {
 public:
  TweenHandle pulse;
  // An endless tween does not finish by itself, so OnDisable has to end it; otherwise each new
  // enable would add another one on the same transform.
  void OnEnable() override { pulse = Tweens::Scale(transform(), 2.0f, 1).SetLoops(-1, LoopType::Yoyo); }
  void OnDisable() override { Tweens::KillTweensOf(transform()); }
};

// Kills the tweens of its transform only on destruction (when the transform already reads as dead).
class Mover : public Component {
 public:
  // Points to an int owned by the test, which must outlive the component. When it is null,
  // OnDestroy skips the kill as well as the report.
  int* killedOnDestroy = nullptr;
  void Start() override { Tweens::LocalMove(transform(), {5, 0, 0}, 1); }
  void OnDestroy() override {
    if (killedOnDestroy) *killedOnDestroy = Tweens::KillTweensOf(transform());
  }
};

TEST_F(TweenTest, ComponentsStopTheirTweensWhenDisabledOrDestroyed) {
  auto* pulser = GameObject::Create("pulser")->AddComponent<Pulser>();
  Seconds(0.5);
  ASSERT_TRUE(pulser->pulse.IsPlaying());
  pulser->SetEnabled(false);
  EXPECT_FALSE(pulser->pulse.IsActive());
  EXPECT_FALSE(Tweens::IsTweening(pulser->transform()));

  // Starts at -1 so that a kill that found nothing, which gives 0, differs from an OnDestroy that
  // did not run.
  int killed = -1;
  auto* mover = GameObject::Create("mover")->AddComponent<Mover>();
  mover->killedOnDestroy = &killed;
  // The tween is created in Start, so the component needs frames before there is anything to kill.
  tw.Step(2);
  ASSERT_TRUE(Tweens::IsTweening(mover->transform()));
  // In OnDestroy the transform already reads as dead; the kill still finds its tween by target.
  Object::Destroy(mover->gameObject());
  tw.world().FlushDestroyed();  // OnDestroy before any tween update has noticed
  EXPECT_EQ(killed, 1);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndOtherTweensGoOn) {
  Transform* t = MakeTransform();
  // Created before the healthy tween and equally long, so an exception that escaped the update
  // could keep the second one from finishing.
  Tweens::Value(0, 1, 0.1f, nullptr).OnComplete([] { throw std::runtime_error("boom"); });
  Tweens::LocalMove(t, {1, 0, 0}, 0.1f).OnComplete(Note("second complete"));
  Seconds(0.2);
  EXPECT_TRUE(tw.logs().Contains("boom"));
  EXPECT_EQ(events, (std::vector<std::string>{"second complete"}));
  EXPECT_EQ(t->localPosition.x, 1);
}

TEST_F(TweenTest, ATweenMayKillItselfOrOthersFromItsOwnCallbacks) {
  Transform* t = MakeTransform();
  TweenHandle self, other;
  // The lambda refers to the variable and not to its present value, so it sees the handle assigned
  // here by the time an update runs it.
  self = Tweens::LocalMove(t, {1, 0, 0}, 1).OnUpdate([&] { self.Kill(); }).OnKill(Note("self"));
  other = Tweens::Scale(t, 2.0f, 1).OnKill(Note("other"));
  Tweens::Value(0, 1, 1, nullptr).OnUpdate([&] { Tweens::KillAll(); });
  // Further frames after the kills would reveal a tween that is still updated or a kill callback
  // that fires twice.
  tw.Step(3);
  EXPECT_EQ(events, (std::vector<std::string>{"self", "other"}));
  EXPECT_FALSE(other.IsActive());
}

}  // namespace
