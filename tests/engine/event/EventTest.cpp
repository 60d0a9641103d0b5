/*
 * Checks the event's delivery order and how listeners leave: by a Subscription going out of scope
 * or being reset, or by removal under an owner key. The harder cases change the listener list
 * while a raise is running, or let a connection outlast its event.
 */
#include <gtest/gtest.h>

#include "engine/event/Event.h"

using Engine::Event;
using Engine::Subscription;

TEST(Event, ListenersRunInSubscriptionOrderAndUnsubscribeWithTheirConnection) {
  Event<int> ev;
  std::vector<std::string> calls;
  auto a = ev.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
  {
    // b disconnects at the closing brace, so the second raise reaches a alone.
    auto b = ev.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    ev.Invoke(1);
  }
  ev.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2"}));
  a.Reset();
  ev.Invoke(3);
  EXPECT_EQ(calls.size(), 3u);
  Event<> empty;
  empty.Invoke();  // no listener: nothing happens
}

TEST(Event, UnsubscribingDuringARaiseIsSafeAndTakesEffectAtOnce) {
  Event<> ev;
  std::vector<std::string> calls;
  Subscription first, second;
  first = ev.Subscribe([&] {
    calls.push_back("first");
    second.Reset();  // a later listener leaves mid-raise
    first.Reset();   // and the running one leaves itself
  });
  second = ev.Subscribe([&] { calls.push_back("second"); });
  auto third = ev.Subscribe([&] { calls.push_back("third"); });
  ev.Invoke();
  ev.Invoke();
  // The first raise skips second, which was reset before its turn, yet still reaches third; the
  // next raise finds third alone.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "third"}));
}

TEST(Event, NestedRaisesAndListenersAddedDuringARaise) {
  Event<int> ev;
  std::vector<int> seen;
  Subscription late;
  auto s = ev.Subscribe([&](int depth) {
    seen.push_back(depth);
    if (depth == 0) {
      late = ev.Subscribe([&](int d) { seen.push_back(100 + d); });
      ev.Invoke(1);
    }
  });
  ev.Invoke(0);
  // The nested raise reaches the new listener and gives 1 and 101. The outer raise does not, or
  // 100 would follow.
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 101}));
}

TEST(Event, OwnerKeyedAddAndRemove) {
  Event<> ev;
  int a = 0, b = 0;
  // Just the addresses serve as keys; the values are never read.
  int ownerA, ownerB;
  ev.Add(&ownerA, [&] { ++a; });
  ev.Add(&ownerB, [&] { ++b; });
  ev.Remove(&ownerA);
  ev.Invoke();
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(ev.Count(), 1u);
}

TEST(Event, ConnectionOutlivingTheEventIsHarmless) {
  Subscription s;
  {
    Event<> ev;
    s = ev.Subscribe([] {});
  }
  s.Reset();
}
