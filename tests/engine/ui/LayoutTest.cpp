#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TestWorld.h"

using namespace Engine;
using MF::Test::UiTestScene;

namespace {

// A child's rectangle in its parent's space, measured from the parent's upper-left corner
// (x right, y down), so numbers read like a layout sketch.
Rect FromTopLeft(RectTransform* child) {
  RectTransform* parent = child->parentRect();
  const Rect pr = parent->rect();
  const auto corners = child->GetWorldCorners();
  const Vector3 ul = parent->InverseTransformPoint(corners[1]);
  const Vector3 lr = parent->InverseTransformPoint(corners[3]);
  return {ul.x - pr.xMin(), pr.yMax() - ul.y, lr.x - ul.x, ul.y - lr.y};
}

class LayoutTest : public ::testing::Test {
 protected:
  MF::Test::TestWorld tw;
  UiTestScene scene;
  Canvas* canvas = UiTestScene::MakeCanvas("canvas");
  RectTransform* box = UiTestScene::MakeRect("box", canvas, {}, {500, 300});
  std::vector<RectTransform*> kids;

  void AddKids(std::vector<Vector2> sizes) {
    for (size_t i = 0; i < sizes.size(); ++i)
      kids.push_back(UiTestScene::MakeRect("kid" + std::to_string(i), box, {}, sizes[i]));
  }
  void Refresh() { UISystem::Current().Refresh(); }
};

TEST_F(LayoutTest, HorizontalRowWithPaddingSpacingAndAlignment) {
  AddKids({{100, 50}, {50, 100}});
  UiTestScene::MakeRect("hidden", box, {}, {999, 999})->gameObject()->SetActive(false);  // inactive: left out
  auto* row = box->gameObject()->AddComponent<HorizontalLayoutGroup>();
  row->padding = {10, 20, 30, 40};
  row->spacing = 5;
  Refresh();
  EXPECT_EQ(FromTopLeft(kids[0]), (Rect{10, 30, 100, 50}));
  EXPECT_EQ(FromTopLeft(kids[1]), (Rect{115, 30, 50, 100}));

  row->childAlignment = TextAnchor::LowerRight;  // inner room: x 10..480, y 30..260
  Refresh();
  EXPECT_EQ(FromTopLeft(kids[0]), (Rect{325, 210, 100, 50}));
  EXPECT_EQ(FromTopLeft(kids[1]), (Rect{430, 160, 50, 100}));
}

TEST_F(LayoutTest, VerticalColumnControllingChildSizes) {
  AddKids({{100, 50}, {50, 100}});
  auto* column = box->gameObject()->AddComponent<VerticalLayoutGroup>();
  column->spacing = 10;
  column->childControlWidth = column->childForceExpandWidth = true;
  column->childControlHeight = column->childForceExpandHeight = true;
  Refresh();
  EXPECT_EQ(FromTopLeft(kids[0]), (Rect{0, 0, 500, 145}));
  EXPECT_EQ(FromTopLeft(kids[1]), (Rect{0, 155, 500, 145}));

  // Expanding without control spreads the slots; children keep their sizes.
  column->childControlHeight = false;
  column->childControlWidth = false;
  column->childAlignment = TextAnchor::MiddleCenter;
  kids[0]->sizeDelta = {100, 50};
  kids[1]->sizeDelta = {50, 100};
  Refresh();  // slots of 120 and 170, each child centred in its slot
  EXPECT_EQ(FromTopLeft(kids[0]), (Rect{200, 35, 100, 50}));
  EXPECT_EQ(FromTopLeft(kids[1]), (Rect{225, 165, 50, 100}));
}

TEST_F(LayoutTest, GridFillsRowsOfCells) {
  AddKids({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
  auto* grid = box->gameObject()->AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 80};
  grid->spacing = {10, 20};
  grid->padding.left = 5;
  Refresh();  // flexible: 500 wide holds 4 columns
  EXPECT_EQ(FromTopLeft(kids[3]), (Rect{335, 0, 100, 80}));
  EXPECT_EQ(FromTopLeft(kids[4]), (Rect{5, 100, 100, 80}));

  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  grid->childAlignment = TextAnchor::UpperCenter;
  Refresh();
  EXPECT_EQ(FromTopLeft(kids[1]), (Rect{257.5f, 0, 100, 80}));
  EXPECT_EQ(FromTopLeft(kids[4]), (Rect{147.5f, 200, 100, 80}));
}

TEST_F(LayoutTest, ContentSizeFitterWrapsTheLayout) {
  // A scroll view's content: a row that grows to the right from its left edge.
  box->pivot = {0, 1};
  AddKids({{100, 50}, {120, 60}, {80, 40}});
  auto* row = box->gameObject()->AddComponent<HorizontalLayoutGroup>();
  row->padding = {10, 10, 5, 5};
  row->spacing = 20;
  auto* fitter = box->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  Refresh();
  EXPECT_FLOAT_EQ(box->rect().width, 10 + 100 + 20 + 120 + 20 + 80 + 10);
  EXPECT_FLOAT_EQ(box->rect().height, 300);  // unconstrained axis kept
  fitter->verticalFit = ContentSizeFitter::FitMode::MinSize;
  Refresh();
  EXPECT_FLOAT_EQ(box->rect().height, 70);

  // A disabled group stops placing its children (a carousel takes them over).
  row->SetEnabled(false);
  kids[0]->SetLocalPosition({1000, 0, 0});
  Refresh();
  EXPECT_FLOAT_EQ(kids[0]->localPosition.x, 1000);
}

}  // namespace
