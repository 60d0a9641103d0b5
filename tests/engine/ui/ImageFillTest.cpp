#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

// Area of a triangle list in texture space (the whole picture is 1).
float UvArea(const std::vector<Image::Vertex>& tris) {
  // Half the absolute cross product of two edges is a triangle's area, whatever its winding. The
  // corners (0,0), (1,0), (1,1) give 0.5, and two such halves make the whole picture 1.
  // Overlapping triangles would be counted twice.
  float area = 0;
  // Written as i + 2 < size so that an empty list gives 0 instead of wrapping around in an
  // unsigned subtraction.
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    const Vector2 a = tris[i].uv, b = tris[i + 1].uv, c = tris[i + 2].uv;
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

// True when a texture point lies inside one of the triangles.
bool Covers(const std::vector<Image::Vertex>& tris, Vector2 p) {
  // The sign tells on which side of the line from o to a the point b lies.
  auto cross = [](Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    const float d1 = cross(tris[i].uv, tris[i + 1].uv, p), d2 = cross(tris[i + 1].uv, tris[i + 2].uv, p),
                d3 = cross(tris[i + 2].uv, tris[i].uv, p);
    // A point is inside when it is on the same side of the three edges. Both signs are accepted,
    // so winding does not matter, and points on an edge count as covered.
    if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
  }
  return false;
}

class ImageFillTest : public ::testing::Test {
 protected:
  MF::Test::TestWorld tw;
  MF::Test::UiTestScene scene;
  // Must stay above image, whose initializer uses it as the parent.
  Canvas* canvas = MF::Test::UiTestScene::MakeCanvas("canvas");
  Image* image = MF::Test::UiTestScene::MakeImage("image", canvas, {}, {200, 100});
};

TEST_F(ImageFillTest, FillAmountIsClampedAndOnlyCutsFilledImages) {
  image->fillMethod = Image::FillMethod::Horizontal;
  image->fillAmount = 0.5f;
  EXPECT_FLOAT_EQ(UvArea(image->BuildTriangles()), 1);  // a Simple image shows whole
  image->type = Image::Type::Filled;
  struct Case {
    float amount;
    float area;
  };
  // Values outside 0 to 1 are clamped, and NaN counts as 0.
  for (const Case& c : {Case{0.5f, 0.5f}, Case{-1, 0}, Case{7, 1}, Case{std::nanf(""), 0}}) {
    image->fillAmount = c.amount;
    EXPECT_NEAR(UvArea(image->BuildTriangles()), c.area, 1e-5f) << c.amount;
  }
  // The amount is still NaN from the last case: an empty fill yields no triangles at all, rather
  // than triangles without area.
  EXPECT_TRUE(image->BuildTriangles().empty());
}

TEST_F(ImageFillTest, EachFillMethodCutsFromItsOrigin) {
  image->type = Image::Type::Filled;
  struct Case {
    const char* what;
    Image::FillMethod method;
    // The meaning depends on the method: 0 is the left for Horizontal, the bottom for Vertical,
    // Radial360 and Radial180, and the lower-left corner for Radial90.
    int origin;
    bool clockwise;
    float amount;
    float area;
    Vector2 shown, hidden;  // texture points inside and outside the visible part
  };
  using M = Image::FillMethod;
  // Radial amounts are shares of the method's full angle. An eighth of 360 degrees is 45, which
  // from the bottom centre clockwise reaches the lower-left corner: the triangle (0.5,0.5),
  // (0.5,0), (0,0) with area 0.125. The point (0.3,0.1) is about 27 degrees along and shown;
  // (0.1,0.3) is about 63 degrees along and hidden.
  const Case cases[] = {
      {"horizontal from left", M::Horizontal, 0, true, 0.25f, 0.25f, {0.1f, 0.5f}, {0.3f, 0.5f}},
      {"horizontal from right", M::Horizontal, 1, true, 0.25f, 0.25f, {0.9f, 0.5f}, {0.7f, 0.5f}},
      {"vertical from bottom", M::Vertical, 0, true, 0.3f, 0.3f, {0.5f, 0.2f}, {0.5f, 0.4f}},
      {"vertical from top", M::Vertical, 1, true, 0.3f, 0.3f, {0.5f, 0.8f}, {0.5f, 0.6f}},
      // 360 from the bottom: clockwise goes by the left side first.
      {"radial 360 bottom clockwise", M::Radial360, 0, true, 0.25f, 0.25f, {0.2f, 0.3f}, {0.8f, 0.3f}},
      {"radial 360 bottom counter-clockwise", M::Radial360, 0, false, 0.25f, 0.25f, {0.8f, 0.3f}, {0.2f, 0.3f}},
      {"radial 360 top clockwise, past half", M::Radial360, 2, true, 0.625f, 0.625f, {0.8f, 0.2f}, {0.2f, 0.8f}},
      {"radial 360 eighth reaches the corner", M::Radial360, 0, true, 0.125f, 0.125f, {0.3f, 0.1f}, {0.1f, 0.3f}},
      // 180 from the bottom edge: clockwise starts at the left.
      {"radial 180 bottom clockwise", M::Radial180, 0, true, 0.5f, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
      {"radial 180 left counter-clockwise", M::Radial180, 1, false, 0.5f, 0.5f, {0.5f, 0.2f}, {0.5f, 0.8f}},
      // 90 from the lower-left corner: clockwise starts upwards.
      {"radial 90 lower-left clockwise", M::Radial90, 0, true, 0.5f, 0.5f, {0.2f, 0.6f}, {0.6f, 0.2f}},
      {"radial 90 upper-right counter-clockwise", M::Radial90, 2, false, 0.5f, 0.5f, {0.4f, 0.8f}, {0.8f, 0.4f}},
  };
  for (const Case& c : cases) {
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->fillAmount = c.amount;
    const auto tris = image->BuildTriangles();
    // The area alone would also pass for a cut from the wrong side, so the two points check the
    // direction.
    EXPECT_NEAR(UvArea(tris), c.area, 1e-4f) << c.what;
    EXPECT_TRUE(Covers(tris, c.shown)) << c.what;
    EXPECT_FALSE(Covers(tris, c.hidden)) << c.what;
  }
}

TEST_F(ImageFillTest, TrianglesSpanTheRectTransform) {
  const auto tris = image->BuildTriangles();
  // An unfilled image is a single quad made of two triangles.
  ASSERT_EQ(tris.size(), 6u);
  float minX = 1e9f, maxY = -1e9f;
  for (const auto& v : tris) {
    minX = std::min(minX, v.position.x);
    maxY = std::max(maxY, v.position.y);
  }
  // Positions are relative to the rect's centre, so a 200 x 100 image reaches from -100 to 100 and
  // from -50 to 50.
  EXPECT_FLOAT_EQ(minX, -100);
  EXPECT_FLOAT_EQ(maxY, 50);
}

// Where the vertices of a triangle list lie along one axis, sorted and without repeats.
std::vector<float> Stops(const std::vector<Image::Vertex>& tris, bool x, bool uv) {
  std::vector<float> out;
  for (const auto& v : tris) {
    const Vector2 p = uv ? v.uv : v.position;
    const float value = x ? p.x : p.y;
    if (std::none_of(out.begin(), out.end(), [&](float o) { return std::fabs(o - value) < 1e-4f; }))
      out.push_back(value);
  }
  std::sort(out.begin(), out.end());
  return out;
}

TEST_F(ImageFillTest, SlicedKeepsTheBorderAtItsSizeAndShrinksItEvenlyInASmallRect) {
  auto sprite = std::const_pointer_cast<Sprite>(Sprite::Create("UI/Panel.png", Rect(0, 0, 100, 100)));
  sprite->border = {20, 10, 30, 40};
  image->sprite = sprite;
  image->type = Image::Type::Sliced;
  // 200 x 100 centred: the corners keep their pixels, only the middle stretches.
  const auto tris = image->BuildTriangles();
  EXPECT_EQ(tris.size(), 9u * 6);
  EXPECT_EQ(Stops(tris, true, false), (std::vector<float>{-100, -80, 70, 100}));
  EXPECT_EQ(Stops(tris, false, false), (std::vector<float>{-50, -40, 10, 50}));
  EXPECT_EQ(Stops(tris, true, true), (std::vector<float>{0, 0.2f, 0.7f, 1}));
  EXPECT_NEAR(UvArea(tris), 1, 1e-5f);

  // A rect narrower than both edges: they share its width in their own proportion, no middle.
  static_cast<RectTransform*>(image->transform())->sizeDelta = {25, 100};
  const auto narrow = image->BuildTriangles();
  EXPECT_EQ(Stops(narrow, true, false), (std::vector<float>{-12.5f, -2.5f, 12.5f}));
  EXPECT_EQ(narrow.size(), 6u * 6);

  // Without a border a sliced image is one stretched quad, as a simple one.
  sprite->border = {};
  EXPECT_EQ(image->BuildTriangles().size(), 6u);
}

}  // namespace
