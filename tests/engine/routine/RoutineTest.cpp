/*
 * Steps a world frame by frame and checks when coroutines started on a component resume, and what
 * ends them. StartCoroutine runs the body at once up to its first wait; after that the scheduler
 * resumes it at the point in a frame that its wait names. Most tests log names with the frame
 * number, or count ticks, so that both order and timing can be compared. A routine is bound to the
 * component that started it and ends when that object is destroyed or deactivated.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Coroutine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

// Logs its own Update and LateUpdate along with the notes of routines, so one list shows where in
// the frame a routine resumed.
struct Host : Component {
  std::vector<std::string> log;
  void Note(const std::string& s) { log.push_back(s + "@" + std::to_string(Time::frameCount())); }
  void Update() override { log.push_back("Update@" + std::to_string(Time::frameCount())); }
  void LateUpdate() override { log.push_back("Late@" + std::to_string(Time::frameCount())); }
};

Host* MakeHost() { return GameObject::Create("host")->AddComponent<Host>(); }

// Searching backwards from position 0 can match only at the start, so this is a prefix test. It
// returns a new list, which lets two calls nest to drop both Update and Late entries.
std::vector<std::string> Without(const std::vector<std::string>& v, const std::string& prefix) {
  std::vector<std::string> out;
  for (auto& s : v)
    if (s.rfind(prefix, 0) != 0) out.push_back(s);
  return out;
}

TEST(Routine, RunsSynchronouslyToFirstWaitThenAfterUpdateAndBeforeLateUpdate) {
  MF::Test::TestWorld tw;
  Host* h = MakeHost();
  tw.Step();  // frame 1: Start
  // The host is passed as a parameter because parameters are copied into the coroutine's frame,
  // while a lambda's captures stay in the lambda object and would be lost if it went first.
  auto body = [](Host* h) -> Coroutine {
    h->Note("begin");
    co_await WaitForNextFrame();
    h->Note("after-frame");
    co_await WaitForEndOfFrame();
    h->Note("end-of-frame");
  };
  // Drops what frame 1 logged. The frame counter still reads 1, hence begin@1 below.
  h->log.clear();
  h->StartCoroutine(body(h));
  EXPECT_EQ(h->log, (std::vector<std::string>{"begin@1"})) << "must run at once";
  tw.Step();
  // The end-of-frame wait begins in the middle of frame 2 and ends in that same frame, after
  // LateUpdate.
  EXPECT_EQ(h->log, (std::vector<std::string>{"begin@1", "Update@2", "after-frame@2", "Late@2", "end-of-frame@2"}));
}

TEST(Routine, WaitForSecondsFollowsScaledTimeAndRealtimeDoesNot) {
  MF::Test::TestWorld tw;
  Host* h = MakeHost();
  auto wait = [](Host* h, bool real) -> Coroutine {
    if (real) co_await WaitForSecondsRealtime(0.5);
    else co_await WaitForSeconds(0.5);
    h->Note(real ? "real" : "game");
  };
  h->StartCoroutine(wait(h, false));
  h->StartCoroutine(wait(h, true));
  // Set after both waits have begun, so the game-time wait has to follow the scale as frames pass
  // rather than fix its end at the start.
  Time::SetTimeScale(0.5f);
  tw.Step(29);
  EXPECT_TRUE(Without(Without(h->log, "Update"), "Late").empty());
  tw.Step(1);  // 30 frames = 0.5 real seconds
  EXPECT_EQ(Without(Without(h->log, "Update"), "Late"), (std::vector<std::string>{"real@30"}));
  tw.Step(30);  // 60 frames = 0.5 game seconds at half speed
  EXPECT_EQ(Without(Without(h->log, "Update"), "Late"), (std::vector<std::string>{"real@30", "game@60"}));
}

TEST(Routine, ZeroSecondWaitStillYieldsAFrame) {
  MF::Test::TestWorld tw;
  Host* h = MakeHost();
  bool done = false;
  auto r = [](bool& d) -> Coroutine {
    co_await WaitForSeconds(0);
    d = true;
  };
  h->StartCoroutine(r(done));
  // Even a wait of zero suspends the body, so nothing after it runs inside StartCoroutine.
  EXPECT_FALSE(done);
  tw.Step();
  EXPECT_TRUE(done);
}

TEST(Routine, ConditionsNestedStepsAndWaitingOnAnotherRoutine) {
  MF::Test::TestWorld tw;
  Host* h = MakeHost();
  int counter = 0;
  std::vector<std::string> order;
  auto inner = [](std::vector<std::string>& o) -> Coroutine {
    o.push_back("inner-start");
    co_await WaitForNextFrame();
    o.push_back("inner-end");
  };
  auto outer = [&](std::vector<std::string>& o) -> Coroutine {
    co_await WaitUntil([&] { return counter >= 3; });
    o.push_back("until");
    co_await WaitWhile([&] { return counter < 5; });
    o.push_back("while");
    // Awaiting a Coroutine runs it as a nested step of this routine, whereas the waiter below
    // awaits the handle of a routine that runs on its own.
    co_await inner(o);
    o.push_back("outer-after-inner");
  };
  auto handle = h->StartCoroutine(outer(order));
  auto waiter = [](CoroutineHandle other, std::vector<std::string>& o) -> Coroutine {
    co_await other;
    o.push_back("waiter");
  };
  h->StartCoroutine(waiter(handle, order));
  for (int i = 0; i < 10; ++i) {
    // Raised before the step, so the third step sees 3 and ends WaitUntil, and the fifth sees 5
    // and ends WaitWhile. The remaining steps leave time for the inner wait and the waiter.
    ++counter;
    tw.Step();
  }
  EXPECT_EQ(order,
            (std::vector<std::string>{"until", "while", "inner-start", "inner-end", "outer-after-inner", "waiter"}));
  EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, StopByHandleStopAllAndStoppingItself) {
  MF::Test::TestWorld tw;
  Host* h = MakeHost();
  int ticks = 0;
  auto loop = [](int& t) -> Coroutine {
    for (;;) {
      ++t;
      co_await WaitForNextFrame();
    }
  };
  auto a = h->StartCoroutine(loop(ticks));
  h->StartCoroutine(loop(ticks));
  tw.Step();
  // Each loop ticks once when started and once in the step: 2 + 2. With one loop stopped, the next
  // step adds only 1.
  EXPECT_EQ(ticks, 4);
  h->StopCoroutine(a);
  tw.Step();
  EXPECT_EQ(ticks, 5);
  h->StopAllCoroutines();
  tw.Step();
  EXPECT_EQ(ticks, 5);

  CoroutineHandle self;
  bool after = false;
  // The handle is taken by reference because it is assigned only after StartCoroutine returns. The
  // first wait lets that happen before the body uses it.
  auto selfStop = [](Host* h, CoroutineHandle& me, bool& after) -> Coroutine {
    co_await WaitForNextFrame();
    // The body is still running here and goes on to its next wait, but it is never resumed from
    // there.
    h->StopCoroutine(me);
    co_await WaitForNextFrame();
    after = true;
  };
  self = h->StartCoroutine(selfStop(h, self, after));
  tw.Step(3);
  EXPECT_FALSE(after);
  EXPECT_EQ(World::Current().Routines().Count(), 0u);
}

TEST(Routine, EndsWithItsOwnerDestroyedOrDeactivated) {
  MF::Test::TestWorld tw;
  // The loop below never returns, so this destructor runs only when the coroutine's frame is
  // destroyed. That makes the flag a sign that the frame was freed.
  struct Guard {
    bool* alive;
    ~Guard() { *alive = false; }
  };
  Host* h1 = MakeHost();
  Host* h2 = MakeHost();
  bool alive1 = true, alive2 = true;
  int ticks = 0;
  auto loop = [](bool* alive, int& t) -> Coroutine {
    Guard g{alive};
    for (;;) {
      ++t;
      co_await WaitForNextFrame();
    }
  };
  h1->StartCoroutine(loop(&alive1, ticks));
  h2->StartCoroutine(loop(&alive2, ticks));
  Object::Destroy(h1->gameObject());
  h2->gameObject()->SetActive(false);
  // Checked without stepping: both frames are freed inside Destroy and SetActive, not at the next
  // update.
  EXPECT_FALSE(alive1) << "frames are freed when the owner is destroyed";
  EXPECT_FALSE(alive2) << "and when its object is deactivated";
  tw.Step(3);
  // One tick from each start and none from the three steps.
  EXPECT_EQ(ticks, 2);
  // Starting on an inactive object is refused.
  EXPECT_FALSE(h2->StartCoroutine(loop(&alive2, ticks)));
  EXPECT_TRUE(tw.logs().Contains("inactive", LogType::Error));
}

TEST(Routine, ExceptionEndsOnlyThatRoutine) {
  MF::Test::TestWorld tw;
  Host* h = MakeHost();
  int ticks = 0;
  auto bad = []() -> Coroutine {
    co_await WaitForNextFrame();
    throw std::runtime_error("routine failed");
  };
  auto good = [](int& t) -> Coroutine {
    for (;;) {
      ++t;
      co_await WaitForNextFrame();
    }
  };
  h->StartCoroutine(bad());
  h->StartCoroutine(good(ticks));
  tw.Step(3);
  EXPECT_TRUE(tw.logs().Contains("routine failed", LogType::Error));
  // One tick at the start and three from the steps, so the exception thrown in the first step did
  // not hold up the other routine.
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(World::Current().Routines().Count(), 1u);
}

TEST(Routine, FixedStepWaitResumesAfterAFixedStep) {
  MF::Test::TestWorld tw;
  Host* h = MakeHost();
  long long step = -1;
  auto r = [](long long& s) -> Coroutine {
    co_await WaitForFixedUpdate();
    s = World::Current().GetTime().fixedStepCount;
  };
  h->StartCoroutine(r(step));
  tw.Step(3);
  // Three frames pass, but the value is written once, when the wait ends after the first fixed
  // step.
  EXPECT_EQ(step, 1);
}

// Routines started by the frame's own callbacks: a next-frame wait begun in Start or Update ends in
// a later frame, and a fixed-step wait begun inside a fixed step ends in the next one.
TEST(Routine, WaitsBegunInsideAFrameEndInALaterOne) {
  MF::Test::TestWorld tw;
  struct Starter : Component {
    std::vector<std::string> log;
    std::vector<long long> fixedSteps;
    void Start() override { StartCoroutine(NextFrame("Start")); }
    void Update() override {
      if (Time::frameCount() == 2) StartCoroutine(NextFrame("Update"));
    }
    void FixedUpdate() override {
      // NextFixedStep adds an entry before its first wait, so the list is no longer empty at the
      // next fixed step and only one routine is started.
      if (fixedSteps.empty()) StartCoroutine(NextFixedStep());
    }
    // The name is taken by value: the string made from the literal is gone by the time the routine
    // resumes, so a reference would dangle.
    Coroutine NextFrame(std::string from) {
      log.push_back(from + " waits@" + std::to_string(Time::frameCount()));
      co_await WaitForNextFrame();
      log.push_back(from + " resumes@" + std::to_string(Time::frameCount()));
    }
    Coroutine NextFixedStep() {
      fixedSteps.push_back(World::Current().GetTime().fixedStepCount);
      co_await WaitForFixedUpdate();
      fixedSteps.push_back(World::Current().GetTime().fixedStepCount);
    }
  };
  // A 1/60 s frame holds 3.33 steps of 0.005 s, so a wait begun in one fixed step can end in the
  // next within the same frame.
  Time::SetFixedDeltaTime(0.005f);  // three fixed steps in a frame
  auto* s = GameObject::Create("s")->AddComponent<Starter>();
  tw.Step(3);
  // In frame 2 Update runs before waiting routines resume, so its entry comes ahead of the one
  // begun in Start.
  EXPECT_EQ(s->log,
            (std::vector<std::string>{"Start waits@1", "Update waits@2", "Start resumes@2", "Update resumes@3"}));
  EXPECT_EQ(s->fixedSteps, (std::vector<long long>{1, 2}));
}

}  // namespace
