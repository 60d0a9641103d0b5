#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/event/Event.h"
#include "tests/support/TestWorld.h"

namespace {

Engine::Event<> s_ping;

// Counts pings while enabled, through a subscription it never ends by hand.
class Listener : public Engine::Component {
 public:
  int pings = 0;
  bool heardInOnDisable = true;
  void OnEnable() override {
    WhileEnabled(s_ping.Subscribe([this] { ++pings; }));
  }
  void OnDisable() override {
    // What OnDisable sets off no longer reaches the component: the subscriptions end before it.
    const int before = pings;
    s_ping.Invoke();
    heardInOnDisable = pings > before;
  }
};

TEST(WhileEnabled, SubscriptionsEndOnDisableAndOnDestroyAndComeBackOnceOnEnable) {
  MF::Test::TestWorld tw;
  auto* listener = Engine::GameObject::Create("listener")->AddComponent<Listener>();
  s_ping.Invoke();
  EXPECT_EQ(listener->pings, 1);

  listener->SetEnabled(false);
  EXPECT_FALSE(listener->heardInOnDisable);
  listener->pings = 0;
  s_ping.Invoke();
  EXPECT_EQ(listener->pings, 0) << "disabled: no longer subscribed";

  listener->SetEnabled(true);
  listener->gameObject()->SetActive(false);
  listener->gameObject()->SetActive(true);
  s_ping.Invoke();
  EXPECT_EQ(listener->pings, 1) << "each enable subscribes anew, and the old one has gone";

  Engine::Object::Destroy(listener->gameObject());
  tw.Step();
  s_ping.Invoke();  // would reach a freed listener if the subscription outlived it
  SUCCEED();
}

}  // namespace
