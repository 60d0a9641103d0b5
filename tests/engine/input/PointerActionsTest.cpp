// The shipped "Player" map fed by scripted pointer events.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::InputAction;
using Engine::PointerDevice;
using Engine::Vector2;
using ::testing::ElementsAre;

// One callback as it was heard, with what holding the action name and the phase, such as "Press
// canceled".
struct Heard {
  std::string what;
  double time;
  double startTime;
  Vector2 position;  // "PointerPosition" as read inside the callback
};

// Loads the real asset, listens to its actions and appends what they report to heard, in order of
// arrival. Tests queue pointer events, step the world to have them delivered, then inspect that
// record.
class PlayerMap : public ::testing::Test {
 protected:
  PlayerMap() : asset(Engine::InputActionAsset::Load("InputActions")) {
    map = asset ? asset->FindActionMap("Player") : nullptr;
    // A missing asset or map leaves map null, and the tests check it with ASSERT_TRUE before
    // touching anything else, as a fatal assertion cannot be used in a constructor.
    if (!map) return;
    position = map->FindAction("PointerPosition");
    for (const char* name : {"PointerDown", "Contact", "Press"}) {
      InputAction* a = map->FindAction(name);
      Listen(a, name, "started", a->started);
      Listen(a, name, "canceled", a->canceled);
    }
    Listen(position, "PointerPosition", "performed", position->performed);
    map->Enable();
  }
  void Listen(InputAction*, const std::string& action, const std::string& phase,
              Engine::Event<const InputAction::CallbackContext&>& ev) {
    // Action and phase are copied into the listener because it outlives this call. The position is
    // read here, during the callback, since a later event in the same frame may already have
    // changed it by the time the test looks.
    subs.push_back(ev.Subscribe([this, action, phase](const InputAction::CallbackContext& c) {
      heard.push_back({action + " " + phase, c.time, c.startTime, position->ReadValue<Vector2>()});
    }));
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& h : heard) out.push_back(h.what);
    return out;
  }
  // Returns the first match, so a test that repeats an action must clear heard in between. The
  // reference holds until heard changes. Throwing on no match fails the test and leaves no invalid
  // reference to return.
  const Heard& Find(const std::string& what) const {
    for (const auto& h : heard)
      if (h.what == what) return h;
    throw std::runtime_error("not heard: " + what);
  }
  Engine::InputSystem& input() { return Engine::InputSystem::Current(); }

  // Declared before asset so that the world exists when the constructor enables the map and is
  // still there when the asset and subscriptions are destroyed.
  MF::Test::TestWorld tw;
  std::unique_ptr<Engine::InputActionAsset> asset;
  Engine::InputActionMap* map = nullptr;
  InputAction* position = nullptr;
  std::vector<Heard> heard;
  std::vector<Engine::Subscription> subs;
};

TEST_F(PlayerMap, TheShippedAssetHasTheActionsBindingsAndSchemes) {
  ASSERT_TRUE(map);
  EXPECT_EQ(asset->name(), "InputActions");
  EXPECT_EQ(map->actions().size(), 4u);
  EXPECT_EQ(map->FindAction("PointerDown")->type(), Engine::InputActionType::Button);
  EXPECT_EQ(position->type(), Engine::InputActionType::PassThrough);
  EXPECT_EQ(position->expectedControlType(), "Vector2");
  const auto& contact = map->FindAction("Contact")->bindings();
  // Checked fatally, since the indexing below needs both bindings.
  ASSERT_EQ(contact.size(), 2u);
  EXPECT_EQ(contact[0].path, "<Touchscreen>/primaryTouch/press");
  EXPECT_EQ(contact[0].interactions, "Press");
  EXPECT_EQ(contact[1].groups, "Mouse");
  ASSERT_EQ(asset->controlSchemes().size(), 3u);
  EXPECT_EQ(asset->controlSchemes()[1].name, "Touch");
  EXPECT_EQ(asset->controlSchemes()[1].bindingGroup, "Touch");
}

TEST_F(PlayerMap, AMousePressTellsStartedAndCanceledWithTheirTimesAndPosition) {
  ASSERT_TRUE(map);
  input().QueuePointerDown(PointerDevice::Mouse, {10, 20}, 1.0);
  EXPECT_TRUE(heard.empty());  // worked off in the next frame's input phase
  tw.Step();
  input().QueuePointerMove(PointerDevice::Mouse, {30, 40}, 1.25);
  input().QueuePointerUp(PointerDevice::Mouse, {30, 40}, 1.5);
  tw.Step();
  // The second frame performs PointerPosition twice, once for the move and once for the release,
  // although both carry (30, 40). In both frames the position comes before the button phases,
  // which lets a press or release callback read its own location.
  EXPECT_THAT(Names(), ElementsAre("PointerPosition performed", "PointerDown started", "Contact started",
                                   "Press started", "PointerPosition performed", "PointerPosition performed",
                                   "PointerDown canceled", "Contact canceled", "Press canceled"));
  const Heard& down = Find("PointerDown started");
  EXPECT_DOUBLE_EQ(down.time, 1.0);
  EXPECT_EQ(down.position, Vector2(10, 20));  // the press reads where it happened
  const Heard& contactEnd = Find("Contact canceled");
  EXPECT_DOUBLE_EQ(contactEnd.time, 1.5);
  // The cancel carries its own time, 1.5, and still remembers when the press began, 1.0.
  EXPECT_DOUBLE_EQ(contactEnd.startTime, 1.0);
  EXPECT_EQ(contactEnd.position, Vector2(30, 40));
  EXPECT_EQ(position->ReadValue<Vector2>(), Vector2(30, 40));
  EXPECT_FALSE(map->FindAction("PointerDown")->IsPressed());
}

TEST_F(PlayerMap, EachDeviceReachesTheActionsItIsBoundTo) {
  ASSERT_TRUE(map);
  struct Case {
    PointerDevice device;
    std::vector<std::string> started;
  };
  // The lists narrow from device to device: the mouse starts all three button actions, touch
  // leaves out Press, and the pen starts PointerDown alone.
  const Case cases[] = {
      {PointerDevice::Mouse, {"PointerDown started", "Contact started", "Press started"}},
      {PointerDevice::Touchscreen, {"PointerDown started", "Contact started"}},
      {PointerDevice::Pen, {"PointerDown started"}},
  };
  for (const auto& c : cases) {
    // Without this, the starts of the previous device would be counted again.
    heard.clear();
    input().QueuePointerDown(c.device, {5, 5}, 2.0);
    input().QueuePointerUp(c.device, {5, 5}, 2.1);
    tw.Step();
    std::vector<std::string> started;
    for (const auto& n : Names())
      if (n.ends_with("started")) started.push_back(n);
    EXPECT_EQ(started, c.started) << static_cast<int>(c.device);
    EXPECT_EQ(position->ReadValue<Vector2>(), Vector2(5, 5));
  }
}

TEST_F(PlayerMap, APressHeldOnTwoDevicesEndsWhenTheLastIsReleased) {
  ASSERT_TRUE(map);
  input().QueuePointerDown(PointerDevice::Mouse, {1, 1}, 1.0);
  input().QueuePointerDown(PointerDevice::Touchscreen, {2, 2}, 1.1);
  input().QueuePointerUp(PointerDevice::Mouse, {1, 1}, 1.2);
  tw.Step();
  InputAction* down = map->FindAction("PointerDown");
  // The mouse was released at 1.2, but the touch that began at 1.1 still holds the action.
  EXPECT_TRUE(down->IsPressed());
  EXPECT_TRUE(down->ReadValue<bool>());
  input().QueuePointerUp(PointerDevice::Touchscreen, {2, 2}, 1.3);
  tw.Step();
  std::vector<double> downEvents;
  for (const auto& h : heard)
    if (h.what.starts_with("PointerDown")) downEvents.push_back(h.time);
  // Two presses and two releases make one start at 1.0 and one end at 1.3; the touch at 1.1 and
  // the mouse release at 1.2 raise neither phase.
  EXPECT_THAT(downEvents, ElementsAre(1.0, 1.3));
  EXPECT_DOUBLE_EQ(Find("PointerDown canceled").startTime, 1.0);
}

TEST_F(PlayerMap, ADisabledMapDeliversNothingAndForgetsWhatWasHeld) {
  ASSERT_TRUE(map);
  input().QueuePointerDown(PointerDevice::Touchscreen, {1, 1}, 1.0);
  tw.Step();
  map->Disable();
  EXPECT_FALSE(position->enabled());
  // Disabling also resets the value, so the (1, 1) from the touch is gone.
  EXPECT_EQ(position->ReadValue<Vector2>(), Vector2());
  EXPECT_EQ(position->phase(), Engine::InputActionPhase::Disabled);
  heard.clear();
  input().QueuePointerMove(PointerDevice::Touchscreen, {9, 9}, 1.5);
  tw.Step();
  EXPECT_TRUE(heard.empty());
  map->Enable();
  input().QueuePointerUp(PointerDevice::Touchscreen, {9, 9}, 2.0);  // began while off: not finished
  tw.Step();
  // The release still updates the position, but cancels nothing, because the press it would end
  // was forgotten when the map was disabled.
  EXPECT_THAT(Names(), ElementsAre("PointerPosition performed"));
  input().QueuePointerDown(PointerDevice::Touchscreen, {9, 9}, 3.0);
  tw.Step();
  // The start at 1.0 was cleared from heard, so this finds the new press, which shows that the
  // action works normally again.
  EXPECT_DOUBLE_EQ(Find("Contact started").startTime, 3.0);
  EXPECT_EQ(Find("Contact started").position, Vector2(9, 9));
}

TEST_F(PlayerMap, ListenersMayDisableOrDestroyTheMapDuringARaise) {
  ASSERT_TRUE(map);
  Engine::Subscription off =
      map->FindAction("PointerDown")->started.Subscribe([this](const InputAction::CallbackContext&) {
        map->Disable();
      });
  input().QueuePointerDown(PointerDevice::Mouse, {1, 1}, 1.0);
  input().QueuePointerUp(PointerDevice::Mouse, {1, 1}, 1.1);
  tw.Step();
  // The fixture's listener was subscribed earlier, so it records the start before this one
  // disables the map. Contact, Press and the release that was already queued are then not
  // delivered.
  EXPECT_THAT(Names(), ElementsAre("PointerPosition performed", "PointerDown started"));
  off.Reset();

  map->Enable();
  heard.clear();
  // Destroys the asset from inside one of its own events. From here on map and position dangle, so
  // the test may use just asset and heard.
  Engine::Subscription gone = position->performed.Subscribe([this](const InputAction::CallbackContext&) {
    subs.clear();
    asset.reset();
  });
  input().QueuePointerDown(PointerDevice::Mouse, {4, 4}, 2.0);
  tw.Step();
  EXPECT_FALSE(asset);
  // The fixture's listener had recorded the position before the asset went; the button actions of
  // the same press were never raised.
  EXPECT_EQ(Names().size(), 1u);
}

TEST_F(PlayerMap, EventsQueuedDuringTheInputPhaseWaitForTheNextFrame) {
  ASSERT_TRUE(map);
  Engine::Subscription again =
      map->FindAction("PointerDown")->started.Subscribe([this](const InputAction::CallbackContext&) {
        input().QueuePointerUp(PointerDevice::Mouse, {1, 1}, 5.0);
      });
  input().QueuePointerDown(PointerDevice::Mouse, {1, 1}, 4.0);
  tw.Step();
  // The release queued by the callback is left over after the frame, so the action stays pressed
  // until the next step. Handling it at once would let a listener that keeps queuing events hold
  // up the frame.
  EXPECT_EQ(input().QueuedCount(), 1u);
  EXPECT_TRUE(map->FindAction("PointerDown")->IsPressed());
  tw.Step();
  EXPECT_FALSE(map->FindAction("PointerDown")->IsPressed());
}

}  // namespace
