/*
 * Runs one frame in which each stage writes a word into a shared journal and compares the whole
 * sequence. A first frame gets Start out of the way; coroutines, an invoke, frame hooks and a
 * posted call are then queued for the second, which also destroys the object.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/World.h"
#include "engine/routine/Coroutine.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

// One frame, every stage writing into one journal.
TEST(FrameOrder, StagesRunInTheDocumentedOrder) {
  std::vector<std::string> j;
  MF::Test::TestWorld tw;
  struct Stage : Component {
    std::vector<std::string>* j = nullptr;
    void Awake() override {
      RegisterMethod("Delayed", [this] { j->push_back("invoke"); });
    }
    void FixedUpdate() override { j->push_back("fixed"); }
    void Update() override { j->push_back("update"); }
    void LateUpdate() override { j->push_back("late"); }
    void OnDestroy() override { j->push_back("destroy"); }
  };
  auto* s = GameObject::Create("s")->AddComponent<Stage>();
  s->j = &j;
  // One fixed step per frame, so "fixed" appears exactly once.
  Time::SetFixedDeltaTime(1.0f / 60.0f);
  tw.Step();  // Start
  j.clear();
  // The journal is a parameter because a coroutine keeps its parameters, while captures live in
  // the lambda object.
  auto frameRoutine = [](std::vector<std::string>& j) -> Coroutine {
    co_await WaitForNextFrame();
    j.push_back("routine");
  };
  auto endRoutine = [](std::vector<std::string>& j) -> Coroutine {
    co_await WaitForNextFrame();
    co_await WaitForEndOfFrame();
    j.push_back("end-of-frame");
  };
  s->StartCoroutine(frameRoutine(j));
  s->StartCoroutine(endRoutine(j));
  s->Invoke("Delayed", 0);
  World::Current().AddFrameHook(FramePhase::Tweens, [&] { j.push_back("tweens"); });
  World::Current().AddFrameHook(FramePhase::Draw, [&] { j.push_back("draw"); });
  MainThreadDispatcher::Post([&] { j.push_back("dispatch"); });
  // Added after the draw hook, yet "destroy" comes before "draw": the phase decides the order.
  World::Current().AddFrameHook(FramePhase::EndOfFrame, [s] { Object::Destroy(s->gameObject()); });
  tw.Step();
  EXPECT_EQ(j, (std::vector<std::string>{"dispatch", "fixed", "update", "routine", "tweens", "invoke", "late",
                                         "end-of-frame", "destroy", "draw"}));
}

}  // namespace
