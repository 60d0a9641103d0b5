/*
 * Drives an Animator through time and checks its events, transitions, speed and reactivation, then
 * how controller data is parsed and loaded. The fixture puts an Animator and a Listener on one
 * object, and the Listener logs each event with its frame number. Time advances through Step, at
 * 1/60 s a frame, or through Advance, which covers a long span in one update. Play changes the
 * state at once, but its events come with a later update. The expected frames and counts follow
 * from the lengths and times in kController.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/io/Application.h"
#include "engine/render/Animator.h"
#include "engine/time/Time.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

// The tests depend on these numbers. Idle leaves as soon as isIdle is false, whereas Play also
// waits for its end. Exit has no transitions, so tests use it to watch state time without a change
// of state.
const char* kController = R"({
  "defaultState": "Idle",
  "parameters": [ { "name": "isIdle", "default": true } ],
  "states": [
    { "name": "Idle", "length": 0.5, "loop": true, "events": [ { "time": 0.2, "function": "Tick" } ] },
    { "name": "Play", "length": 0.25, "events": [
        { "time": 0.11, "function": "Hit", "int": 3, "float": 1.5, "string": "left" },
        { "time": 0.25, "function": "Done" } ] },
    { "name": "Exit", "length": 0.2 }
  ],
  "transitions": [
    { "from": "Idle", "to": "Play", "conditions": [ { "parameter": "isIdle", "value": false } ] },
    { "from": "Play", "to": "Idle", "hasExitTime": true, "conditions": [ { "parameter": "isIdle", "value": true } ] }
  ]
})";

// Writes "<event>@<frame>" for every event it receives.
struct Listener : Component, AnimationEventReceiver {
  std::vector<std::string> log;
  // Lets a test act from inside the handler; it is empty unless a test sets it.
  std::function<void()> onHit;
  Listener() {
    RegisterAnimationEvent("Tick", [this] { log.push_back(Format("Tick@{0}", Time::frameCount())); });
    RegisterAnimationEvent("Hit", [this](const AnimationEvent& e) {
      log.push_back(
          Format("Hit({0},{1},{2})@{3}", e.intParameter, e.floatParameter, e.stringParameter, Time::frameCount()));
      // Runs after the entry is logged, so "Hit" is recorded even if the hook switches state. The
      // check is needed because calling an empty std::function throws.
      if (onHit) onHit();
    });
    RegisterAnimationEvent("Done", [this] { log.push_back(Format("Done@{0}", Time::frameCount())); });
  }
};

struct AnimatorFixture : ::testing::Test {
  MF::Test::TestWorld tw;
  GameObject* go = nullptr;
  Animator* anim = nullptr;
  Listener* listener = nullptr;
  void SetUp() override {
    go = GameObject::Create("anim");
    anim = go->AddComponent<Animator>();
    listener = go->AddComponent<Listener>();
    auto c = AnimatorController::Parse(kController, "test");
    // A fatal failure in SetUp keeps the test body from running, so no test works with a missing
    // controller.
    ASSERT_NE(c, nullptr);
    anim->SetController(c);
  }
  long long Frame() { return tw.world().GetTime().frameCount; }
};

TEST_F(AnimatorFixture, EventsFireWhenTheStateTimePassesThemOnALaterFrame) {
  tw.Step();
  long long f = Frame();
  anim->Play("Play");
  EXPECT_TRUE(anim->IsInState("Play"));
  EXPECT_TRUE(listener->log.empty());  // never inside the call
  // Play ends after 15 of these 20 frames. The other 5 give Idle about 0.08 s, short of its event
  // at 0.2 s, so no "Tick" joins the log.
  tw.Step(20);
  // 0.11 s is passed on the 7th frame after the call; the end event fires once.
  EXPECT_EQ(listener->log,
            (std::vector<std::string>{Format("Hit(3,1.5,left)@{0}", f + 7), Format("Done@{0}", f + 15)}));
  EXPECT_TRUE(anim->IsInState("Idle"));  // "isIdle" holds, so the end of Play leads back
}

TEST_F(AnimatorFixture, LoopingStateFiresOncePerPassEvenInOneLongFrame) {
  tw.Step(66);  // 1.1 s of Idle: ticks at 0.2 and 0.7
  EXPECT_EQ(listener->log.size(), 2u);
  anim->Advance(2.0f);  // four more passes
  // State time goes from 1.1 to 3.1 s and passes the tick at 1.2, 1.7, 2.2 and 2.7, which adds
  // four entries to the first two.
  EXPECT_EQ(listener->log.size(), 6u);
  // The value counts whole passes too: 3.1 s / 0.5 s = 6.2.
  EXPECT_NEAR(anim->normalizedTime(), 6.2f, 1e-3f);
}

// The optional time is a fraction of the state's length. An explicit 0 counts as given and
// restarts the state, while leaving it out changes nothing.
TEST_F(AnimatorFixture, PlayOnTheCurrentStateKeepsItUnlessATimeIsGiven) {
  anim->Play("Exit");
  tw.Step(6);
  anim->Play("Exit");
  EXPECT_NEAR(anim->stateTime(), 0.1f, 1e-4f);
  anim->Play("Exit", 0.5f);
  EXPECT_NEAR(anim->stateTime(), 0.1f, 1e-4f);  // half of 0.2 s
  anim->Play("Exit", 0);
  EXPECT_EQ(anim->stateTime(), 0);
  // An unknown state only logs a warning, and the current state goes on.
  anim->Play("Nope");
  EXPECT_TRUE(tw.logs().Contains("state could not be found: Nope", LogType::Warning));
  EXPECT_TRUE(anim->IsInState("Exit"));
  tw.Step(20);
  EXPECT_FLOAT_EQ(anim->normalizedTime(), 1.0f);  // a state that does not loop holds its end
}

TEST_F(AnimatorFixture, BoolParametersDriveTransitions) {
  EXPECT_TRUE(anim->GetBool("isIdle"));
  anim->SetBool("isIdle", false);
  tw.Step();
  EXPECT_TRUE(anim->IsInState("Play"));
  anim->SetBool("isIdle", true);
  // Six frames are 0.1 s of Play's 0.25 s, so the condition already holds but the exit time has
  // not come. The 12 frames after that bring the total to 0.3 s.
  tw.Step(6);
  EXPECT_TRUE(anim->IsInState("Play"));  // waits for the end of the pass
  tw.Step(12);
  EXPECT_TRUE(anim->IsInState("Idle"));

  anim->SetBool("missing", true);
  EXPECT_FALSE(anim->GetBool("missing"));
  // One warning comes from setting the unknown parameter and one from reading it.
  EXPECT_EQ(tw.logs().Count(LogType::Warning), 2u);
}

TEST_F(AnimatorFixture, AHandlerThatSwitchesStateCancelsTheRestOfTheOldState) {
  listener->onHit = [this] { anim->Play("Exit"); };
  anim->Play("Play");
  // One second passes both 0.11 s and 0.25 s. The switch made during "Hit" has to drop "Done" and
  // also the transition back to Idle, which would otherwise replace Exit.
  anim->Advance(1.0f);  // both events are due in this one update
  ASSERT_EQ(listener->log.size(), 1u);
  EXPECT_TRUE(anim->IsInState("Exit"));
}

TEST_F(AnimatorFixture, SpeedScalesAndPausesAndUnscaledModeIgnoresTimeScale) {
  anim->Play("Exit");
  anim->speed = 0;
  tw.Step(10);
  EXPECT_EQ(anim->stateTime(), 0);
  anim->speed = 2;
  // Three frames at double speed are 0.1 s of state time.
  tw.Step(3);
  EXPECT_NEAR(anim->stateTime(), 0.1f, 1e-4f);
  anim->speed = 1;
  anim->Play("Exit", 0);
  Time::SetTimeScale(0);
  tw.Step(3);
  EXPECT_EQ(anim->stateTime(), 0);
  anim->updateMode = Animator::UpdateMode::UnscaledTime;
  // With the time scale still 0, three unscaled frames move the state by 0.05 s.
  tw.Step(3);
  EXPECT_NEAR(anim->stateTime(), 0.05f, 1e-4f);
  Time::SetTimeScale(1);
}

TEST_F(AnimatorFixture, ReactivationReturnsToTheDefaultState) {
  anim->Play("Exit");
  go->SetActive(false);
  // No frame runs between the two calls, so the return to Idle happens on activation itself.
  go->SetActive(true);
  EXPECT_TRUE(anim->IsInState("Idle"));
}

TEST_F(AnimatorFixture, EventsWithoutReceiverOrWithAFailingHandlerAreLogged) {
  auto c = AnimatorController::Parse(
      R"({"states":[{"name":"S","length":1,"events":[{"time":0,"function":"Nobody"},{"time":0.01,"function":"Boom"}]}]})",
      "x");
  // Handles only "Boom". The fixture's Listener knows neither event, so "Nobody" is left without a
  // receiver.
  struct Thrower : Component, AnimationEventReceiver {
    Thrower() {
      RegisterAnimationEvent("Boom", [] { throw std::runtime_error("boom"); });
    }
  };
  go->AddComponent<Thrower>();
  anim->SetController(c);
  // Two frames are about 0.033 s, enough to pass the events at 0 and 0.01 s. The exception is
  // caught and logged, and the state survives it.
  tw.Step(2);
  EXPECT_TRUE(tw.logs().Contains("Animation event 'Nobody' of state 'S' on anim has no receiver", LogType::Error));
  EXPECT_TRUE(tw.logs().Contains("boom"));
  EXPECT_TRUE(anim->IsInState("S"));
}

TEST(AnimatorController, MalformedDataIsRefusedWithAnError) {
  MF::Test::TestWorld tw;
  const char* bad[] = {
      "not json",
      R"({"states":[]})",
      R"({"states":[{"name":"A"},{"name":"A"}]})",
      R"({"states":[{"name":"A"}],"defaultState":"B"})",
      R"({"states":[{"name":"A"}],"transitions":[{"from":"A","to":"Z"}]})",
      R"({"states":[{"name":"A"}],"transitions":[{"from":"Any","to":"A","conditions":[{"parameter":"p"}]}]})",
  };
  for (const char* json : bad) EXPECT_EQ(AnimatorController::Parse(json, "bad"), nullptr) << json;
  // Each refused text logs exactly one error, so a second message for the same fault would fail
  // here too.
  EXPECT_EQ(tw.logs().Count(LogType::Error), std::size(bad));

  auto ok = AnimatorController::Parse(R"({"states":[{"name":"B","events":[{"time":9,"function":"f"}]}]})", "ok");
  ASSERT_NE(ok, nullptr);
  // With no default named, the first state is taken, and a state without a length gets 1 s; the
  // event at 9 s therefore moves to 1 s.
  EXPECT_EQ(ok->defaultState, "B");
  EXPECT_EQ(ok->states[0].length, 1.0f);
  EXPECT_EQ(ok->states[0].events[0].time, 1.0f);  // clamped into the state
}

TEST(AnimatorController, LoadsFromTheContentFolderOnly) {
  MF::Test::TestWorld tw;
  auto dir = std::filesystem::path(tw.dataDir()) / "content";
  std::filesystem::create_directories(dir / "Animations");
  std::ofstream(dir / "Animations" / "Popup.json") << R"({"states":[{"name":"Enter","length":0.3}]})";
  ApplicationSettings s = Application::Settings();
  // Settings are shared between tests, so a copy is kept before the content folder changes and put
  // back at the end.
  ApplicationSettings saved = s;
  s.contentPath = dir.string();
  Application::Configure(s);
  // A controller kept from an earlier load could otherwise answer in place of the new folder.
  AnimatorController::ClearCache();

  auto* anim = GameObject::Create("a")->AddComponent<Animator>();
  EXPECT_TRUE(anim->LoadController("Popup"));
  EXPECT_TRUE(anim->IsInState("Enter"));
  EXPECT_FALSE(anim->LoadController("Missing"));
  EXPECT_EQ(AnimatorController::Load("../Popup"), nullptr);
  // One error is for the missing file and one for the path that leaves the folder.
  EXPECT_EQ(tw.logs().Count(LogType::Error), 2u);

  AnimatorController::ClearCache();
  Application::Configure(saved);
}

}  // namespace
