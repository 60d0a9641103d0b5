/*
 * Covers building action assets from JSON and in code: malformed input is refused, each action
 * type reports a press in its own phases, and a map can be enabled just while a world exists. Log
 * captures check that failures are reported as well as returned. Input events are queued first and
 * reach the listeners when the world steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::InputAction;
using Engine::InputActionAsset;

TEST(InputActionAsset, RefusesMalformedAssetsWithAnError) {
  // The texts break different rules: cut-off JSON, a root that is not an object, a map without a
  // name, an unknown action type, a repeated action, a repeated map, a binding to an absent
  // action, and an interaction that is not accepted.
  const char* cases[] = {
      "{",
      R"([])",
      R"({"maps": [{"actions": []}]})",
      R"({"maps": [{"name": "P", "actions": [{"name": "A", "type": "Stick"}]}]})",
      R"({"maps": [{"name": "P", "actions": [{"name": "A", "type": "Button"}, {"name": "A", "type": "Button"}]}]})",
      R"({"maps": [{"name": "P"}, {"name": "P"}]})",
      R"({"maps": [{"name": "P", "bindings": [{"path": "<Mouse>/press", "action": "Nope"}]}]})",
      R"({"maps": [{"name": "P", "actions": [{"name": "A", "type": "Button"}],
                   "bindings": [{"path": "<Mouse>/press", "action": "A", "interactions": "Hold"}]}]})",
  };
  for (const char* text : cases) {
    // A fresh capture for each text keeps an earlier case's error from satisfying this one.
    MF::Test::LogCapture logs;
    EXPECT_EQ(InputActionAsset::FromJson(text), nullptr) << text;
    EXPECT_TRUE(logs.Contains("Input actions are not valid", Engine::LogType::Error)) << text;
  }
  MF::Test::LogCapture logs;
  // A name that climbs out of its folder is refused with a message of its own, different from the
  // one for invalid content.
  EXPECT_EQ(InputActionAsset::Load("../Config/platform"), nullptr);
  EXPECT_TRUE(logs.Contains("Input actions name refused", Engine::LogType::Error));
}

TEST(InputActionAsset, ActionKindsReactToAPressInTheirOwnWay) {
  MF::Test::TestWorld tw;
  InputActionAsset asset("Test");
  auto* map = asset.AddMap("M");
  struct Kind {
    Engine::InputActionType type;
    const char* interaction;
    const char* expected;
  };
  // A plain PassThrough action performs on press and again on release, without started or
  // canceled. Adding the Press interaction gives it the same three phases as a Button.
  const Kind kinds[] = {
      {Engine::InputActionType::Button, "", "started performed canceled "},
      {Engine::InputActionType::Value, "", "started performed canceled "},
      {Engine::InputActionType::PassThrough, "", "performed performed "},
      {Engine::InputActionType::PassThrough, "Press", "started performed canceled "},
  };
  // Sized before subscribing, because the listeners index into it by reference; i is copied into
  // them since the loop variable is gone when they run.
  std::vector<std::string> heard(std::size(kinds));
  std::vector<Engine::Subscription> subs;
  for (size_t i = 0; i < std::size(kinds); ++i) {
    InputAction* a = map->AddAction("a" + std::to_string(i), kinds[i].type);
    a->AddBinding("<Pen>/press", kinds[i].interaction);
    subs.push_back(a->started.Subscribe([&, i](const InputAction::CallbackContext&) { heard[i] += "started "; }));
    subs.push_back(a->performed.Subscribe([&, i](const InputAction::CallbackContext&) { heard[i] += "performed "; }));
    subs.push_back(a->canceled.Subscribe([&, i](const InputAction::CallbackContext&) { heard[i] += "canceled "; }));
  }
  // A repeated name yields null, and the first a0 keeps working, as its expected phases below
  // show.
  EXPECT_EQ(map->AddAction("a0", Engine::InputActionType::Button), nullptr);
  asset.Enable();
  auto& input = Engine::InputSystem::Current();
  input.QueuePointerDown(Engine::PointerDevice::Pen, {}, 1);
  input.QueuePointerUp(Engine::PointerDevice::Pen, {}, 2);
  tw.Step();
  for (size_t i = 0; i < std::size(kinds); ++i) EXPECT_EQ(heard[i], kinds[i].expected) << i;
  asset.Disable();
  EXPECT_FALSE(map->enabled());
}

TEST(InputActionAsset, AMapOutlivingItsWorldIsLeftDisabled) {
  auto asset = InputActionAsset::FromJson(
      R"({"maps": [{"name": "P", "actions": [{"name": "A", "type": "Button"}],
                    "bindings": [{"path": "<Mouse>/press", "action": "A"}]}]})");
  ASSERT_TRUE(asset);
  {
    MF::Test::TestWorld tw;
    asset->Enable();
    EXPECT_TRUE(asset->FindActionMap("P")->enabled());
  }
  // The asset was never disabled by hand; the end of the world switched its map off.
  EXPECT_FALSE(asset->FindActionMap("P")->enabled());
  asset->Disable();  // no world, nothing to leave
  MF::Test::LogCapture logs;
  asset->Enable();
  EXPECT_FALSE(asset->FindActionMap("P")->enabled());
  EXPECT_TRUE(logs.Contains("cannot be enabled without a world", Engine::LogType::Warning));
}

}  // namespace
