/*
 * Checks how anchors, pivot, anchored position and size turn into corners and positions, under
 * overlay and camera-space canvases, and how a canvas scaler picks its factor. The fixture centres
 * a 400 x 200 panel on a 1000 x 2000 screen. Most tests write plain fields, call Refresh so the
 * layout takes them in, and then read the result back. The setter methods are read back without a
 * refresh in between.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TestWorld.h"

using namespace Engine;
using MF::Test::UiTestScene;

namespace {

void ExpectNear(Vector2 a, Vector2 b, const char* what = "") {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

class RectTransformTest : public ::testing::Test {
 protected:
  // Members are built in this order and depend on it: the world comes first, then the scene sets
  // the screen size, then the canvas is made, which the panel needs as its parent.
  MF::Test::TestWorld tw;
  UiTestScene scene;
  Canvas* canvas = UiTestScene::MakeCanvas("canvas");
  RectTransform* panel = UiTestScene::MakeRect("panel", canvas, {}, {400, 200});

  void Refresh() { UISystem::Current().Refresh(); }
};

TEST_F(RectTransformTest, RootCanvasCoversTheScreenInCanvasUnits) {
  canvas->scaleFactor = 2;
  Refresh();
  // 1000 x 2000 pixels at scale 2 leave 500 x 1000 canvas units.
  ExpectNear(canvas->rectTransform()->rect().size(), {500, 1000});
  // The canvas's world space is the screen in pixels, origin at the lower-left corner.
  const auto corners = canvas->rectTransform()->GetWorldCorners();
  ExpectNear(Vector2(corners[0]), {0, 0});
  ExpectNear(Vector2(corners[2]), {1000, 2000});
  ExpectNear(Vector2(panel->GetWorldCorners()[0]), {500 - 400, 1000 - 200});  // 400 x 200 units = 800 x 400 px
}

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectInItsParent) {
  struct Case {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expectedInParent;  // lower-left corner and size, in the panel's space (pivot at its centre)
  };
  // Second case, traced: the anchor is the panel's upper-left corner (-200, 100), and adding (10,
  // -20) puts the pivot at (-190, 80). The pivot is the child's own upper-left corner, so its
  // lower edge lies 50 below, at 30. In the stretched cases sizeDelta is added to the anchor span:
  // 400 - 20 = 380 and 200 - 40 = 160.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}},
      {"upper-left corner, pivot upper-left", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {-190, 30, 100, 50}},
      {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-190, -80, 380, 160}},
      {"stretched across, pinned to bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 30}, {-200, -95, 400, 30}},
  };
  for (const Case& c : cases) {
    auto* child = UiTestScene::MakeRect("child", panel, c.anchoredPosition, c.sizeDelta);
    child->anchorMin = c.anchorMin;
    child->anchorMax = c.anchorMax;
    child->pivot = c.pivot;
    Refresh();
    const auto corners = child->GetWorldCorners();
    // Corner 0 is the lower-left and corner 2 the upper-right. Going back into the panel's space
    // takes the canvas position out of the numbers.
    const Vector3 ll = panel->InverseTransformPoint(corners[0]);
    const Vector3 ur = panel->InverseTransformPoint(corners[2]);
    ExpectNear({ll.x, ll.y}, c.expectedInParent.position(), c.what);
    ExpectNear(Vector2{ur.x - ll.x, ur.y - ll.y}, c.expectedInParent.size(), c.what);
    Object::Destroy(child->gameObject());
  }
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerOnly) {
  auto* child = UiTestScene::MakeRect("child", panel, {}, {0, 0});
  child->anchorMin = {0, 0};
  child->anchorMax = {1, 1};
  child->SetOffsetMin({10, 20});
  child->SetOffsetMax({-30, -40});
  // Read after both setters, so this also shows that SetOffsetMax left the lower-left corner
  // alone. The size is 400 - 10 - 30 by 200 - 20 - 40.
  ExpectNear(child->offsetMin(), {10, 20});
  ExpectNear(child->offsetMax(), {-30, -40});
  ExpectNear(child->rect().size(), {360, 140});
}

TEST_F(RectTransformTest, AnchoredPositionAndLocalPositionStayInStep) {
  auto* child = UiTestScene::MakeRect("child", panel, {}, {50, 50});
  child->anchorMin = child->anchorMax = {0, 0};  // anchor at the panel's lower-left corner (-200, -100)
  Refresh();
  ExpectNear(Vector2(child->localPosition), {-200, -100}, "anchored 0 sits on the anchor");

  child->localPosition = {0, 0, 0};  // a move of the inherited position...
  Refresh();
  // Local zero is the panel's centre, which lies (200, 100) away from the anchor at its lower-left
  // corner.
  ExpectNear(child->anchoredPosition, {200, 100}, "...is seen in anchoredPosition");

  child->anchoredPosition = {10, 10};  // and the other way round
  Refresh();
  ExpectNear(Vector2(child->localPosition), {-190, -90});

  panel->sizeDelta = {600, 200};  // the parent grows: anchoredPosition is kept, the child follows its anchor
  Refresh();
  ExpectNear(child->anchoredPosition, {10, 10});
  // At 600 wide the panel's left edge is at -300, so the child sits at -300 + 10.
  ExpectNear(Vector2(child->localPosition), {-290, -90});

  // Both written before a refresh: both count as moves.
  child->localPosition.x += 5;
  child->anchoredPosition.x -= 100;
  Refresh();
  // The two moves add up to 5 - 100 = -95: local x goes from -290 to -385 and anchored x from 10
  // to -85.
  ExpectNear(Vector2(child->localPosition), {-385, -90});
  ExpectNear(child->anchoredPosition, {-85, 10});

  child->SetAnchoredPosition({0, 0});  // takes effect at once
  ExpectNear(Vector2(child->localPosition), {-300, -100});
  child->SetLocalPosition({0, 0, 3});
  // The anchor is at (-300, -100), so local zero reads as (300, 100). The z value has no anchored
  // counterpart and must survive as written.
  ExpectNear(child->anchoredPosition, {300, 100});
  EXPECT_EQ(child->localPosition.z, 3);
}

// Reads an element's world position in LateUpdate, as game code does.
class PositionWatcher : public Component {
 public:
  // Must be set before the first LateUpdate, which dereferences it without a check.
  Ref<RectTransform> target;
  std::vector<std::pair<float, float>> seen;  // anchored x, world x
  void LateUpdate() override { seen.emplace_back(target->anchoredPosition.x, target->position().x); }
};

TEST_F(RectTransformTest, TweenedAnchoredPositionIsInTheWorldPositionByLateUpdate) {
  Refresh();
  auto* watcher = GameObject::Create("watcher")->AddComponent<PositionWatcher>();
  watcher->target = panel;
  Tweens::AnchorPos(panel, {100, 0}, 0.1f).SetEase(Ease::Linear);
  // Twice the tween's length, so the samples cover both the movement and the rest at the end
  // value.
  tw.StepSeconds(0.2);
  // Keeps the loop below from passing on an empty or nearly empty list.
  ASSERT_GT(watcher->seen.size(), 5u);
  // At scale 1 the panel's anchor is at screen x 500, so both values of a pair must differ by
  // exactly that in every frame. A stale world position would break this while the tween runs.
  for (const auto& [anchored, world] : watcher->seen) EXPECT_NEAR(world, 500 + anchored, 1e-3f);
  EXPECT_NEAR(panel->position().x, 600, 1e-3f);
}

TEST_F(RectTransformTest, CameraSpaceCanvasFillsTheCameraView) {
  auto* camGo = GameObject::Create("camera");
  camGo->tag = "MainCamera";
  auto* cam = camGo->AddComponent<Camera>();
  cam->orthographicSize = 10;
  cam->SetPixelSize(1000, 2000);
  camGo->transform()->localPosition = {3, 4, -10};
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = cam;
  canvas->planeDistance = 10;
  Refresh();
  const auto corners = canvas->rectTransform()->GetWorldCorners();
  // An orthographic size of 10 is half the view height. The 1000 x 2000 aspect of 0.5 makes half
  // the width 5, measured from the camera at (3, 4).
  EXPECT_NEAR(corners[0].x, 3 - 5, 1e-3f);
  EXPECT_NEAR(corners[2].y, 4 + 10, 1e-3f);
  ExpectNear(canvas->WorldToScreenPoint(panel->position()), {500, 1000});
  const Vector3 w = canvas->ScreenToWorldPoint({750, 1000});
  // Pixel 750 is 250 right of the middle, and 10 world units span 1000 pixels, which gives 2.5.
  EXPECT_NEAR(w.x, 3 + 2.5f, 1e-3f);
}

TEST(CanvasScalerTest, ScaleWithScreenSizeBlendsWidthAndHeight) {
  CanvasScaler s;
  s.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  s.referenceResolution = {1080, 1920};
  struct Case {
    Vector2 screen;
    float match;
    float expected;
  };
  // For 2160 x 1920 the width ratio is 2 and the height ratio 1. Match 0 takes the width, 1 the
  // height, and 0.5 gives their geometric mean, the square root of 2, not 1.5. A screen with a
  // zero side yields 1.
  for (const Case& c : {Case{{1080, 1920}, 0.5f, 1}, Case{{540, 960}, 0.3f, 0.5f}, Case{{2160, 1920}, 0, 2},
                        Case{{2160, 1920}, 1, 1}, Case{{2160, 1920}, 0.5f, 1.41421f}, Case{{0, 100}, 0.5f, 1}}) {
    s.matchWidthOrHeight = c.match;
    EXPECT_NEAR(s.ScaleFor(c.screen), c.expected, 1e-4f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
  // Expand keeps the whole reference frame on screen: the tighter of the two ratios.
  s.screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
  // 443 x 960 is limited by width (0.41 against 0.5), 720 x 960 by height (0.5 against 0.67).
  for (const Case& c : {Case{{540, 960}, 0, 0.5f}, Case{{443, 960}, 0, 443.0f / 1080}, Case{{720, 960}, 1, 0.5f}})
    EXPECT_NEAR(s.ScaleFor(c.screen), c.expected, 1e-4f) << c.screen.x << "x" << c.screen.y << " expand";
  // In this mode the screen size plays no part, so even a 1 x 1 screen gets the set factor.
  s.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  s.scaleFactor = 3;
  EXPECT_EQ(s.ScaleFor({1, 1}), 3);
}

}  // namespace
