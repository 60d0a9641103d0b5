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

}  // namespace
