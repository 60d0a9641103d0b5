/*
 * Drives buttons, toggles, sliders and UIEvent on a canvas built by UiTestScene, then checks what
 * listeners were told and how the widgets look. Pointer input enters either as a whole tap at a
 * screen point or as separate ProcessPointer calls carrying position, pressed state and time, and
 * those times rise through a test. Listeners append to vectors the test owns, so one comparison
 * covers both the values and the order of the calls. UIEvent is also raised directly, without a
 * widget, to test changes and exceptions in the middle of a raise.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIEvent.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TestWorld.h"

using namespace Engine;
using MF::Test::UiTestScene;

namespace {

class Receiver : public Component {
 public:
  // Arguments in order of arrival. Ping adds -1, so one vector shows which of the two methods ran
  // and when.
  std::vector<int> got;
  void Take(int v) { got.push_back(v); }
  void Ping() { got.push_back(-1); }
};

class WidgetsTest : public ::testing::Test {
 protected:
  // Members are built in this order: the world exists before the scene, and the canvas is made
  // last.
  MF::Test::TestWorld tw;
  UiTestScene scene;
  Canvas* canvas = UiTestScene::MakeCanvas("canvas");
};

TEST_F(WidgetsTest, ClickListenersInCodeOrBoundWithAnArgument) {
  auto* button = UiTestScene::MakeImage("b", canvas, {}, {200, 100})->gameObject()->AddComponent<Button>();
  auto* receiver = GameObject::Create("r")->AddComponent<Receiver>();
  std::vector<std::string> order;
  button->onClick.AddListener([&] { order.push_back("lambda"); });
  // The 1 is fixed when the listener is added, so Take receives it although onClick itself carries
  // no value.
  button->onClick.AddListener(receiver, &Receiver::Take, 1);
  button->onClick.AddListener(receiver, &Receiver::Ping);
  button->onClick.AddListener(std::function<void()>{});  // a null callback adds nothing
  EXPECT_EQ(button->onClick.GetListenerCount(), 3u);
  UiTestScene::Tap(UiTestScene::Screen({0, 0}));
  EXPECT_EQ(order, std::vector<std::string>{"lambda"});
  EXPECT_EQ(receiver->got, (std::vector<int>{1, -1}));

  // A bound listener whose target is gone is skipped.
  Object::Destroy(receiver->gameObject());
  tw.Step();
  button->Press();
  // The lambda ran a second time, so the dead target did not stop the raise for the others.
  EXPECT_EQ(order.size(), 2u);
}

TEST_F(WidgetsTest, AButtonLooksPressedFromPressToReleaseOverTheColourCodeSets) {
  Image* image = UiTestScene::MakeImage("b", canvas, {}, {200, 100});
  auto* button = image->gameObject()->AddComponent<Button>();  // no targetGraphic: its own image
  auto& es = EventSystem::Current();
  const Vector2 at = UiTestScene::Screen({0, 0});
  // Collects the draw list afresh on each call. The button's image is all this canvas draws, so it
  // is item 0.
  auto drawn = [&] { return UIDrawList::Collect(tw.world()).at(0).color; };
  const Color pressed = button->pressedColor;

  es.ProcessPointer(at, true, 0);
  EXPECT_TRUE(button->IsPressed());
  image->color = {0.5f, 0.5f, 0.5f, 1};  // game code greys it meanwhile
  EXPECT_EQ(drawn(), (Color{0.5f * pressed.r, 0.5f * pressed.g, 0.5f * pressed.b, 1}));
  es.ProcessPointer(at + Vector2{300, 0}, false, 0.1);  // released off the button: no click, no press
  EXPECT_FALSE(button->IsPressed());
  // The pressed tint multiplies the colour and is held apart from it. The release must therefore
  // show the grey set during the press, not a colour remembered from before it.
  EXPECT_EQ(drawn(), image->color);

  // A button that cannot be pressed does not look pressed; one switched off mid-press lets go.
  button->interactable = false;
  es.ProcessPointer(at, true, 1);
  EXPECT_EQ(image->stateTint, Color::white());
  es.ProcessPointer(at, false, 1.1);
  button->interactable = true;
  es.ProcessPointer(at, true, 2);
  EXPECT_EQ(image->stateTint, pressed);
  // No release is sent here: disabling alone must clear both the tint and the pressed state while
  // the pointer is still down.
  button->SetEnabled(false);
  EXPECT_EQ(image->stateTint, Color::white());
  EXPECT_FALSE(button->IsPressed());
}

TEST_F(WidgetsTest, UIEventSurvivesChangesAndFailuresDuringInvoke) {
  UIEvent<int> ev;
  std::vector<int> calls;
  int second = 0;
  // This listener still uses its captures after removing itself, so Invoke must keep the running
  // callback alive. Invoke(1) records 1; Invoke(2) reaches just the listener added meanwhile and
  // records 100 + 2 = 102.
  ev.AddListener([&](int v) {
    calls.push_back(v);
    ev.RemoveAllListeners();
    ev.AddListener([&](int w) { calls.push_back(100 + w); });
  });
  second = ev.AddListener([&](int v) { calls.push_back(200 + v); });
  (void)second;
  ev.Invoke(1);  // the removed second listener is not called in this raise, the new one waits
  ev.Invoke(2);
  EXPECT_EQ(calls, (std::vector<int>{1, 102}));

  ev.RemoveAllListeners();
  // The throwing listener is added first, so the 3 recorded by the next one proves that the raise
  // went on after the exception.
  ev.AddListener([](int) { throw std::runtime_error("boom"); });
  ev.AddListener([&](int v) { calls.push_back(v); });
  ev.Invoke(3);
  EXPECT_EQ(calls.back(), 3);
  EXPECT_TRUE(tw.logs().Contains("boom"));
}

TEST_F(WidgetsTest, TogglesFlipOnClickAndGroupsKeepOneOn) {
  auto* groupGo = UiTestScene::MakeRect("group", canvas, {}, {1000, 1000});
  auto* group = groupGo->gameObject()->AddComponent<ToggleGroup>();
  Toggle* a = UiTestScene::MakeImage("a", groupGo, {-200, 0}, {100, 100})->gameObject()->AddComponent<Toggle>();
  Toggle* b = UiTestScene::MakeImage("b", groupGo, {200, 0}, {100, 100})->gameObject()->AddComponent<Toggle>();
  std::vector<std::string> log;
  a->onValueChanged.AddListener([&](bool on) { log.push_back(std::string("a=") + (on ? "on" : "off")); });
  b->onValueChanged.AddListener([&](bool on) { log.push_back(std::string("b=") + (on ? "on" : "off")); });
  // Switched on before it joins the group. The log checked below has no entry from either SetGroup
  // call, so joining raised no change.
  a->SetIsOn(true);
  a->SetGroup(group);
  b->SetGroup(group);

  UiTestScene::Tap(UiTestScene::Screen({200, 0}));
  EXPECT_TRUE(b->isOn());
  EXPECT_FALSE(a->isOn());
  UiTestScene::Tap(UiTestScene::Screen({200, 0}), 1);  // the last one on stays on
  EXPECT_TRUE(b->isOn());
  EXPECT_EQ(log, (std::vector<std::string>{"a=on", "a=off", "b=on"}));  // the others go off first

  group->allowSwitchOff = true;
  UiTestScene::Tap(UiTestScene::Screen({200, 0}), 2);
  EXPECT_FALSE(group->AnyTogglesOn());
  a->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(a->isOn());
  EXPECT_EQ(log.back(), "b=off");
}

TEST_F(WidgetsTest, SliderClampsRoundsAndNotifiesOnlyOnChange) {
  auto* slider = UiTestScene::MakeImage("s", canvas, {}, {400, 40})->gameObject()->AddComponent<Slider>();
  slider->minValue = 0;
  slider->maxValue = 10;
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

  struct Case {
    float set;
    bool whole;
    float expected;
  };
  // Every case differs from the value left by the one before, so each adds one entry to seen. 42
  // clamps to the maximum 10, 6.6 rounds to 7, and NaN falls to 0.
  for (const Case& c : {Case{4.25f, false, 4.25f}, Case{42, false, 10}, Case{-3, false, 0}, Case{6.6f, true, 7},
                        Case{std::nanf(""), false, 0}}) {
    slider->wholeNumbers = c.whole;
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.set;
  }
  EXPECT_EQ(seen, (std::vector<float>{4.25f, 10, 0, 7, 0}));
  slider->SetValue(0);  // unchanged: no call
  slider->SetValueWithoutNotify(5);
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);

  // Pressing and dragging set the value from the pointer along the slider.
  slider->wholeNumbers = false;
  auto& es = EventSystem::Current();
  // The slider is 400 wide and centred, so it spans -200 to 200. The point -100 lies (-100 + 200)
  // / 400 = 0.25 along it, which is 2.5 on the range 0 to 10.
  es.ProcessPointer(UiTestScene::Screen({-100, 0}), true, 0);  // a quarter of the way
  EXPECT_NEAR(slider->value(), 2.5f, 1e-4f);
  es.ProcessPointer(UiTestScene::Screen({500, 0}), true, 0.1);  // past the end
  es.ProcessPointer(UiTestScene::Screen({500, 0}), false, 0.2);
  EXPECT_FLOAT_EQ(slider->value(), 10);

  // The fill stretches to the value.
  auto* fill = UiTestScene::MakeRect("fill", slider, {}, {0, 0});
  slider->fillRect = fill;
  slider->direction = Slider::Direction::RightToLeft;
  slider->SetValue(2.5f);
  // The value 2.5 of 10 is a quarter. Running right to left, the fill takes the last quarter of
  // the width, from 1 - 0.25 = 0.75 to 1.
  EXPECT_FLOAT_EQ(fill->anchorMin.x, 0.75f);
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 1);
}

}  // namespace
