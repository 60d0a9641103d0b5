/*
 * Builds small canvas trees and checks the flat list of draw items collected from them. The first
 * test compares the order of graphic ids while sorting orders, siblings and enabled states change;
 * the others look inside single items for colour, clipping, geometry and text. Items are collected
 * anew on each call, so a change to the scene shows up without stepping the world.
 */
#include "engine/ui/UIDrawList.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasDrawable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TestWorld.h"

using namespace Engine;
using MF::Test::UiTestScene;

namespace {

// Stands for a UI skeleton: drawn by the backend itself.
class Drawn : public Component, public ICanvasDrawable {};

// The fixture makes no canvas of its own, because the tests need different numbers, sorting orders
// and scales.
class UIDrawListTest : public ::testing::Test {
 protected:
  MF::Test::TestWorld tw;
  UiTestScene scene;

  std::vector<UIDrawItem> Items() { return UIDrawList::Collect(tw.world()); }
  std::vector<int64_t> Ids() {
    std::vector<int64_t> ids;
    for (const auto& i : Items()) ids.push_back(i.graphicId);
    return ids;
  }
};

TEST_F(UIDrawListTest, ItemsComeBackToFrontAcrossCanvasesAndSiblings) {
  Canvas* hud = UiTestScene::MakeCanvas("hud", 1);
  Canvas* menu = UiTestScene::MakeCanvas("menu", 0);
  Image* hudImage = UiTestScene::MakeImage("h", hud, {}, {10, 10});
  Image* back = UiTestScene::MakeImage("back", menu, {}, {10, 10});
  Image* front = UiTestScene::MakeImage("front", menu, {}, {10, 10});
  Image* child = UiTestScene::MakeImage("child", back, {}, {10, 10});  // drawn with its parent, before "front"

  auto* camGo = GameObject::Create("camera");
  auto* cam = camGo->AddComponent<Camera>();
  // The order of 99 is higher than that of both overlay canvases, yet this canvas is expected
  // first: camera canvases are drawn beneath overlay ones whatever their sorting order.
  Canvas* world = UiTestScene::MakeCanvas("world", 99);
  world->renderMode = RenderMode::ScreenSpaceCamera;
  world->worldCamera = cam;
  Image* worldImage = UiTestScene::MakeImage("w", world, {}, {10, 10});

  EXPECT_EQ(Ids(), (std::vector<int64_t>{worldImage->GetInstanceID(), back->GetInstanceID(), child->GetInstanceID(),
                                         front->GetInstanceID(), hudImage->GetInstanceID()}));
  EXPECT_EQ(Items().front().renderMode, RenderMode::ScreenSpaceCamera);

  // Both levels of ordering change at once: "front" now precedes "back" within the menu, and the
  // hud at -5 drops below the menu at 0. The child still follows its parent.
  front->transform()->SetAsFirstSibling();
  hud->sortingOrder = -5;
  EXPECT_EQ(Ids(), (std::vector<int64_t>{worldImage->GetInstanceID(), hudImage->GetInstanceID(), front->GetInstanceID(),
                                         back->GetInstanceID(), child->GetInstanceID()}));

  // A component drawn by the backend takes its place among the graphics but catches no hits.
  Drawn* skeleton = UiTestScene::MakeRect("skeleton", hud, {}, {10, 10})->gameObject()->AddComponent<Drawn>();
  const auto items = Items();
  ASSERT_EQ(items.size(), 6u);
  // Index 0 is the camera canvas's image and 1 the hud's image, so the skeleton, added last under
  // the hud, is at 2.
  EXPECT_EQ(items[2].kind, UIDrawItem::Kind::Custom);
  EXPECT_EQ(items[2].source, skeleton);
  // Every rectangle is centred on this point, so the hit goes to the graphic drawn last, the child
  // of "back".
  EXPECT_EQ(EventSystem::Current().RaycastTopmost({500, 1000}),
            back->gameObject()->transform()->GetChild(0)->gameObject());

  // Inactive objects, disabled graphics and disabled canvases draw nothing.
  back->gameObject()->SetActive(false);
  // Deactivating "back" has already removed its child too, so disabling "front" leaves the menu
  // with nothing to draw.
  front->SetEnabled(false);
  world->SetEnabled(false);
  EXPECT_EQ(Ids(), (std::vector<int64_t>{hudImage->GetInstanceID(), skeleton->GetInstanceID()}));
}

TEST_F(UIDrawListTest, GroupsFadeMasksClipAndFillsAreCut) {
  Canvas* canvas = UiTestScene::MakeCanvas("canvas");
  canvas->scaleFactor = 2;
  RectTransform* panel = UiTestScene::MakeRect("panel", canvas, {}, {200, 200});
  panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  panel->gameObject()->AddComponent<RectMask2D>();
  Image* bar = UiTestScene::MakeImage("bar", panel, {}, {100, 50});
  bar->sprite = Sprite::Create("UI/bar.png", {0, 0, 64, 16});
  bar->color = {1, 0, 0, 0.8f};
  bar->type = Image::Type::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  bar->fillAmount = 0.5f;
  bar->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Image* invisible = UiTestScene::MakeImage("invisible", panel, {}, {10, 10});
  invisible->color = Color::clear();

  const auto items = Items();
  // The panel has no graphic and yields no item itself; it acts only through its group and mask.
  ASSERT_EQ(items.size(), 1u);  // nothing to draw for a fully transparent image
  const UIDrawItem& item = items[0];
  EXPECT_EQ(item.texture, "UI/bar.png");
  EXPECT_EQ(item.textureRect, (Rect{0, 0, 64, 16}));
  // Nested groups multiply: the bar's 0.5 and the panel's 0.5 make 0.25, so 0.8 becomes 0.2.
  EXPECT_FLOAT_EQ(item.color.a, 0.8f * 0.25f);
  EXPECT_TRUE(item.clipped);
  EXPECT_EQ(item.clipRect, (Rect{300, 800, 400, 400}));  // 200 units at scale 2, centred on 1000 x 2000
  // The bar is 200 x 100 pixels at scale 2, so it spans 400 to 600 across and 950 to 1050 up. The
  // corners keep this full rectangle; only the triangles are cut by the fill.
  EXPECT_EQ(item.corners[0], (Vector2{400, 950}));
  EXPECT_EQ(item.corners[2], (Vector2{600, 1050}));
  float maxX = 0;
  for (const auto& v : item.triangles) maxX = std::max(maxX, v.position.x);
  // Half of the 200 pixel width from 400 ends at 500.
  EXPECT_FLOAT_EQ(maxX, 500);  // half filled from the left
}

TEST_F(UIDrawListTest, TextLabelsCarryParsedItemsAndTheirPixelScale) {
  Canvas* canvas = UiTestScene::MakeCanvas("canvas");
  canvas->scaleFactor = 1.5f;
  auto* label = UiTestScene::MakeRect("moves", canvas, {}, {300, 200})->gameObject()->AddComponent<Text>();
  label->text = "<size=80>12</size>\nmoves";
  label->fontSize = 40;
  label->alignment = TextAnchor::MiddleCenter;
  label->color = {1, 1, 1, 0.5f};
  const auto items = Items();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].kind, UIDrawItem::Kind::Text);
  ASSERT_EQ(items[0].textItems.size(), 3u);
  EXPECT_EQ(items[0].textItems[0].text, "12");
  // Sizes stay in canvas units, 80 and not 120; the scale of 1.5 travels separately in
  // pixelsPerUnit.
  EXPECT_EQ(items[0].textItems[0].size, 80);
  EXPECT_EQ(items[0].textItems[1].kind, RichTextItem::Kind::LineBreak);
  EXPECT_FLOAT_EQ(items[0].textItems[2].color.a, 0.5f);
  EXPECT_FLOAT_EQ(items[0].pixelsPerUnit, 1.5f);
  EXPECT_EQ(items[0].alignment, TextAnchor::MiddleCenter);
}

}  // namespace
