#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

struct Caller : Component {
  std::vector<std::string> calls;
  void Awake() override {
    RegisterMethod("Ping", [this] { calls.push_back("Ping@" + std::to_string(Time::frameCount())); });
    RegisterMethod("Pong", [this] { calls.push_back("Pong@" + std::to_string(Time::frameCount())); });
  }
};

TEST(Invoke, CallsByNameAfterTheDelayInOrderOfDueTime) {
  MF::Test::TestWorld tw;
  auto* c = GameObject::Create("c")->AddComponent<Caller>();
  c->Invoke("Pong", 0.5f);
  c->Invoke("Ping", 0.25f);
  c->Invoke("Ping", 0);
  EXPECT_TRUE(c->calls.empty()) << "never inside the call that schedules";
  EXPECT_TRUE(c->IsInvoking("Pong"));
  tw.StepSeconds(0.5);
  EXPECT_EQ(c->calls, (std::vector<std::string>{"Ping@1", "Ping@15", "Pong@30"}));
  EXPECT_FALSE(c->IsInvoking());
}

TEST(Invoke, CancelWithAndWithoutNameAndWithTheOwner) {
  MF::Test::TestWorld tw;
  auto* c = GameObject::Create("c")->AddComponent<Caller>();
  c->Invoke("Ping", 0.1f);
  c->Invoke("Pong", 0.1f);
  c->CancelInvoke("Ping");
  EXPECT_FALSE(c->IsInvoking("Ping"));
  EXPECT_TRUE(c->IsInvoking("Pong"));
  c->CancelInvoke();
  EXPECT_FALSE(c->IsInvoking());
  tw.Step(10);
  EXPECT_TRUE(c->calls.empty());

  c->InvokeRepeating("Ping", 0, 0.1f);
  tw.StepSeconds(0.35);
  EXPECT_EQ(c->calls.size(), 4u);
  Object::Destroy(c->gameObject());
  tw.Step(30);  // nothing is called on a destroyed owner
}

TEST(Invoke, UnknownMethodIsReported) {
  MF::Test::TestWorld tw;
  auto* c = GameObject::Create("c")->AddComponent<Caller>();
  c->Invoke("Nope", 0);
  tw.Step();
  EXPECT_TRUE(tw.logs().Contains("Trying to Invoke method: c.Nope couldn't be called.", LogType::Error));
}

// Calls scheduled from the frame's own Update: a delayed call waits at least for the next frame, a
// repeating one keeps to its own schedule (off the 1/60 s grid) and fires at most once a frame.
TEST(Invoke, CallsScheduledInUpdateKeepTheirFrames) {
  MF::Test::TestWorld tw;
  struct Scheduler : Caller {
    void Update() override {
      if (Time::frameCount() == 1) {
        Invoke("Ping", 0);
        InvokeRepeating("Pong", 0.01f, 0.07f);
      }
    }
  };
  auto* c = GameObject::Create("c")->AddComponent<Scheduler>();
  tw.Step(40);
  // Pong is due at 1/60 + 0.01 + 0.07 k s: frame 1.6 + 4.2 k, rounded up.
  EXPECT_EQ(c->calls, (std::vector<std::string>{"Ping@2", "Pong@2", "Pong@6", "Pong@10", "Pong@15", "Pong@19",
                                                "Pong@23", "Pong@27", "Pong@31", "Pong@36", "Pong@40"}));
  c->calls.clear();
  World::Current().Step(0.3);  // four calls fall due in one long frame
  EXPECT_EQ(c->calls, (std::vector<std::string>{"Pong@41"}));
}

// A delayed call and a delayed destroy of its owner due in the same frame: the call comes first.
TEST(Invoke, ACallDueWithItsOwnersDestroyRunsBeforeIt) {
  std::vector<std::string> journal;  // outlives the component
  MF::Test::TestWorld tw;
  struct Doomed : Component {
    std::vector<std::string>* journal = nullptr;
    void Note(const std::string& what) { journal->push_back(what + "@" + std::to_string(Time::frameCount())); }
    void Awake() override {
      RegisterMethod("Ping", [this] { Note("Ping"); });
    }
    void Update() override {
      if (Time::frameCount() != 1) return;
      Invoke("Ping", 0.25f);
      Destroy(gameObject(), 0.25f);
    }
    void OnDestroy() override { Note("OnDestroy"); }
  };
  auto* d = GameObject::Create("d")->AddComponent<Doomed>();
  d->journal = &journal;
  tw.Step(20);
  EXPECT_EQ(journal, (std::vector<std::string>{"Ping@16", "OnDestroy@16"}));
}

}  // namespace
