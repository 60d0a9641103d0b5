/*
 * Drives a horizontal scroll view with simulated pointer input and checks where its content ends
 * up. Tests that need only a final position send a whole drag without stepping the world; those
 * about velocity or springing back use DragFrames, which steps the world after each move so that
 * the per-frame work runs. Results are read from the content's anchored x and from the values
 * collected by the change listener.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TestWorld.h"

using namespace Engine;
using MF::Test::UiTestScene;

namespace {

// A 400 x 400 horizontal scroll view over a 1200-wide content whose left edge starts at the
// view's left edge (content x -200); the content can travel to x -1000.
class ScrollRectTest : public ::testing::Test {
 protected:
  // Members are built in this order, so the world and the screen size are set up before the canvas
  // is created in them.
  MF::Test::TestWorld tw;
  UiTestScene scene;
  Canvas* canvas = UiTestScene::MakeCanvas("canvas");
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  std::vector<Vector2> changes;

  void SetUp() override {
    Image* view = UiTestScene::MakeImage("scroll", canvas, {}, {400, 400});
    view->gameObject()->AddComponent<RectMask2D>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    content = UiTestScene::MakeRect("content", view, {-200, 0}, {1200, 400});
    // With the pivot on the left edge, the anchored x is that edge measured from the view's
    // centre. The right edge meets the view's right side when x + 1200 = 200, which gives the far
    // limit of -1000.
    content->pivot = {0, 0.5f};
    scroll->content = content;
    scroll->vertical = false;
    scroll->onValueChanged.AddListener([this](Vector2 p) { changes.push_back(p); });
    tw.Step();
  }

  // Drags frame by frame: a press, one move per frame, then a release.
  void DragFrames(float dx, int frames, bool release = true) {
    auto& es = EventSystem::Current();
    Vector2 p = UiTestScene::Screen({0, 0});
    es.ProcessPointer(p, true, 0);
    for (int i = 0; i < frames; ++i) {
      p.x += dx / frames;
      es.ProcessPointer(p, true, 0);
      tw.Step();
    }
    // Passing release as false leaves the pointer down, so a test can look at the content while it
    // is still held.
    if (release) es.ProcessPointer(p, false, 0);
  }
  float X() const { return content->anchoredPosition.x; }
};

TEST_F(ScrollRectTest, DragMovesTheContentWithTheFingerWithinTheMovementType) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  UiTestScene::Drag(UiTestScene::Screen({0, 0}), UiTestScene::Screen({-300, 50}));
  EXPECT_FLOAT_EQ(X(), -500);  // follows the finger, only along the enabled axis
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
  // Unclamped this would reach -500 - 2000 = -2500.
  UiTestScene::Drag(UiTestScene::Screen({0, 0}), UiTestScene::Screen({-2000, 0}));
  EXPECT_FLOAT_EQ(X(), -1000);
  UiTestScene::Drag(UiTestScene::Screen({0, 0}), UiTestScene::Screen({3000, 0}));
  EXPECT_FLOAT_EQ(X(), -200);

  scroll->movementType = ScrollRect::MovementType::Unrestricted;
  UiTestScene::Drag(UiTestScene::Screen({0, 0}), UiTestScene::Screen({300, 0}));
  EXPECT_FLOAT_EQ(X(), 100);
}

TEST_F(ScrollRectTest, ElasticPullResistsAndSpringsBack) {
  scroll->movementType = ScrollRect::MovementType::Elastic;
  scroll->inertia = false;
  // Without resistance the content would reach -200 - 1800 = -2000, a full 1000 past its end.
  DragFrames(-1800, 6, false);
  EXPECT_LT(X(), -1000);
  EXPECT_GT(X(), -1000 - 400);  // never a whole view past the end
  // Releasing at the pointer's last position adds no further movement, so what follows is the
  // spring alone.
  EventSystem::Current().ProcessPointer(EventSystem::Current().PointerData(0)->position, false, 0);
  tw.StepSeconds(1);
  EXPECT_NEAR(X(), -1000, 0.5f);
}

TEST_F(ScrollRectTest, InertiaCoastsAndDecaysOrStopsAtOnce) {
  scroll->movementType = ScrollRect::MovementType::Unrestricted;
  DragFrames(-200, 10);
  const float released = X();
  const float v0 = scroll->velocity.x;
  EXPECT_LT(v0, -500);  // towards 20 px a frame at 60 frames a second
  tw.Step();
  EXPECT_LT(X(), released);
  // Eleven frames have run since the release, one above and ten here, hence 11 / 60 in the
  // exponent below; about 69% of the velocity is left.
  tw.Step(10);
  // decelerationRate is the fraction of the velocity left after a second.
  EXPECT_NEAR(scroll->velocity.x, v0 * std::pow(0.135f, 11 / 60.0f), 1.0f);
  tw.StepSeconds(10);
  // Decay alone would leave a tiny remainder after ten seconds, so an exact zero means that slow
  // motion is cut off.
  EXPECT_EQ(scroll->velocity.x, 0);
  const float rest = X();
  tw.Step(5);
  EXPECT_EQ(X(), rest);

  scroll->inertia = false;
  DragFrames(-200, 10);
  const float stopped = X();
  tw.Step(5);
  EXPECT_EQ(X(), stopped);
  EXPECT_EQ(scroll->velocity.x, 0);
}

TEST_F(ScrollRectTest, NormalizedPositionReadsAndMovesTheContent) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
  scroll->SetHorizontalNormalizedPosition(1);
  EXPECT_FLOAT_EQ(X(), -1000);
  ASSERT_FALSE(changes.empty());
  EXPECT_FLOAT_EQ(changes.back().x, 1);
  content->anchoredPosition.x = -600;  // moved by other code (a carousel): reported at LateUpdate
  changes.clear();
  tw.Step();
  ASSERT_EQ(changes.size(), 1u);
  // Position runs from 0 at x -200 to 1 at x -1000, so -600 is 400 / 800 = 0.5.
  EXPECT_FLOAT_EQ(changes.back().x, 0.5f);
  tw.Step();
  EXPECT_EQ(changes.size(), 1u);  // nothing moved
}

TEST_F(ScrollRectTest, ButtonInsideScrollsOnDragAndClicksOnTap) {
  scroll->movementType = ScrollRect::MovementType::Unrestricted;
  auto* button = UiTestScene::MakeImage("item", content, {}, {100, 100})->gameObject()->AddComponent<Button>();
  static_cast<RectTransform*>(button->transform())->anchorMin = {0, 0.5f};
  static_cast<RectTransform*>(button->transform())->anchorMax = {0, 0.5f};
  static_cast<RectTransform*>(button->transform())->anchoredPosition = {200, 0};  // at the view's centre
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  UiTestScene::Drag(UiTestScene::Screen({0, 0}), UiTestScene::Screen({-100, 0}));
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(X(), -300);
  // The drag carried the button 100 to the left, so the tap has to follow it. No step runs in
  // between, so inertia has not moved the content further.
  UiTestScene::Tap(UiTestScene::Screen({-100, 0}), 1);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
