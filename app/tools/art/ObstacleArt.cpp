// The slot obstacles, 128 x 128 pixels each, drawn over the piece in the cell: covers are partly
// see-through so that the piece underneath still shows.
#include <cmath>
#include <string>
#include <vector>

#include "app/tools/art/Art.h"
#include "app/tools/art/Glyphs.h"

namespace Art {
namespace {
// The centre of a 128 x 128 tile, which is also the pivot for rings and arcs, so it fits no other
// canvas size.
const Vec2 Mid{64, 64};

void DrawBubble(SpriteCatalog& catalog) {
  Canvas c(128, 128);
  c.Fill(Circle(Mid, 60), RadialGradient({64, 64}, 60, Color{0.7f, 0.9f, 1, 0.12f}, Color{0.55f, 0.8f, 1, 0.5f}));
  c.Fill(Ring(Mid, 58, 5), Color{0.85f, 0.95f, 1, 0.9f});
  c.Fill(Arc(Mid, 48, -1.4f, -0.3f, 7), Color{1, 1, 1, 0.85f});
  c.Fill(Circle({40, 38}, 6), Color{1, 1, 1, 0.9f});
  c.Fill(Arc(Mid, 50, 2.0f, 2.6f, 4), Color{1, 1, 1, 0.5f});
  catalog.Add("Obstacles/Bubble", c, BoardSprite());
}

void DrawIce(SpriteCatalog& catalog) {
  Canvas c(128, 128);
  Shape block = RoundRect(Mid, {60, 60}, 10);
  c.Fill(block, VerticalGradient(4, Color{0.85f, 0.97f, 1, 0.55f}, 124, Color{0.45f, 0.78f, 0.95f, 0.6f}));
  // Cutting the smaller block out of the larger leaves a nearly solid frame 60 - 54 = 6 pixels
  // wide around the see-through body.
  c.Fill(Subtract(block, RoundRect(Mid, {54, 54}, 7)), Color{0.9f, 0.98f, 1, 0.95f});
  Color facet{1, 1, 1, 0.7f};
  c.Fill(Capsule({22, 40}, {44, 16}, 3), facet);
  c.Fill(Capsule({20, 62}, {64, 18}, 2.5f), facet);
  c.Fill(Capsule({84, 110}, {110, 84}, 3), Color{1, 1, 1, 0.5f});
  c.Fill(Polygon({{10, 10}, {36, 10}, {10, 36}}), Color{1, 1, 1, 0.6f});
  catalog.Add("Obstacles/Ice", c, BoardSprite());
}

void DrawGrass(SpriteCatalog& catalog) {
  Canvas c(128, 128);
  c.Fill(RoundRect({64, 70}, {60, 54}, 14), Color{0.3f, 0.55f, 0.15f, 0.55f});
  const Color greens[3] = {Hex(0x2E7D32), Hex(0x43A047), Hex(0x7CB342)};
  // Rows go from the top down, with bases at 60, 86 and 112, so that nearer blades overlap the
  // ones behind.
  for (int row = 0; row < 3; ++row) {
    float base = 60 + static_cast<float>(row) * 26;
    for (int k = 0; k < 9; ++k) {
      float x = 10 + static_cast<float>(k) * 13.5f + (row % 2 ? 6 : 0);
      // Odd rows are shifted by 6 to break up the columns. The last blade of the middle row would
      // then stand at 10 + 108 + 6 = 124, too near the edge, and is dropped.
      if (x > 120) continue;
      // Lean cycles through -7, 0 and 7, and the height below runs from 38 to 49. Both come from
      // the indices alone, so the tile looks uneven yet comes out the same on each run.
      float lean = (k % 3 - 1) * 7.0f;
      float h = 38 + static_cast<float>((k * 7 + row * 5) % 12);
      Shape blade = Polygon({{x - 7, base + 8}, {x + 7, base + 8}, {x + lean + 1, base - h}});
      c.FillOutlined(blade, greens[(k + row) % 3], Hex(0x1B3D12), 1.5f);
    }
  }
  catalog.Add("Obstacles/Grass", c, BoardSprite());
}

void DrawChain(SpriteCatalog& catalog) {
  // Two chains crossing the cell corner to corner; links alternate between face-on and edge-on.
  Canvas c(128, 128);
  Color line = Hex(0x263238);
  for (int diag = 0; diag < 2; ++diag) {
    float a = diag == 0 ? Pi / 4 : -Pi / 4;
    Vec2 dir{std::cos(a), std::sin(a)};
    for (int k = -2; k <= 2; ++k) {
      Vec2 p = Mid + dir * (static_cast<float>(k) * 24);
      // The first diagonal has already drawn the link at the crossing; a second one there would
      // cover it.
      if (diag == 1 && k == 0) continue;
      Shape link =
          k % 2 == 0 ? Subtract(RoundRect(p, {16, 10}, 10), RoundRect(p, {8, 3.5f}, 3.5f)) : RoundRect(p, {15, 4}, 4);
      // The link is built lying flat and then turned about its own centre. Links sit 24 apart but
      // reach 15 or 16 each way, so neighbours overlap by about 7 pixels and the chain looks
      // joined.
      link = Rotate(link, p, a);
      c.FillOutlined(link, VerticalGradient(p.y - 12, Hex(0xE0E6EA), p.y + 12, Hex(0x8A949E)), line, 3);
    }
  }
  catalog.Add("Obstacles/Chain", c, BoardSprite());
}

void DrawTotems(SpriteCatalog& catalog) {
  const uint32_t fishColors[8] = {0xFF7043, 0x42A5F5, 0x66BB6A, 0xFFCA28, 0xAB47BC, 0xEC407A, 0x26C6DA, 0x8D6E63};
  std::vector<std::string> group;
  for (int k = 0; k < 8; ++k) {
    Canvas c(128, 128);
    Color wood = Hex(0x8D5A3B), line = Hex(0x3B2314);
    c.FillOutlined(RoundRect(Mid, {46, 58}, 12), VerticalGradient(6, Shade(wood, 1.2f), 122, Shade(wood, 0.8f)), line,
                   4);
    for (float y : {30.0f, 98.0f}) c.Fill(RoundRect({64, y}, {40, 2}, 1), Color{0, 0, 0, 0.25f});
    Color fish = Hex(fishColors[k]);
    Shape body = Ellipse({58, 60}, 30, 17);
    Shape tail = Polygon({{84, 60}, {104, 44}, {104, 76}});
    // The body ends at x = 88 and the tail starts at x = 84. Joining them before the fill gives
    // one outline around the fish instead of a line between the two parts.
    c.FillOutlined(Union(body, tail), fish, line, 3);
    c.Fill(Circle({42, 56}, 4), line);
    c.Fill(Arc({60, 60}, 12, 0.6f, 2.5f, 2.5f), Shade(fish, 0.7f));
    DrawText(c, std::to_string(k + 1), {64, 100}, 18, Hex(0xFFF8E1), line, 2);
    // Names count from 1, like the number painted on the totem, while the position in the group
    // counts from 0.
    std::string name = "Obstacles/Totem_Fish" + std::to_string(k + 1);
    catalog.Add(name, c, BoardSprite());
    group.push_back(name);
  }
  catalog.Group("FishTotemSprites", group);
  catalog.Alias("Icons/FishTotem", "Obstacles/Totem_Fish1");
}

// One branch wall along a side of the cell: a bark bar with leaves.
void Wall(Canvas& c, int side) {
  Color bark = Hex(0x6D4C2F), line = Hex(0x2E1C0F), leaf = Hex(0x558B2F);
  Vec2 a, b;
  switch (side) {
    case 0:
      a = {10, 10};
      b = {118, 10};
      break;  // top
    case 1:
      a = {10, 118};
      b = {118, 118};
      break;  // bottom
    case 2:
      a = {10, 10};
      b = {10, 118};
      break;  // left
    default:
      a = {118, 10};
      b = {118, 118};
      break;  // right
  }
  // In each case above, a is the upper end or level with b, so the gradient runs downwards. The
  // margin of 8 keeps it from collapsing on flat bars: the top wall shades from 2 to 18.
  c.FillOutlined(Capsule(a, b, 7), VerticalGradient(a.y - 8, Shade(bark, 1.2f), b.y + 8, Shade(bark, 0.85f)), line,
                 2.5f);
  for (float t : {0.3f, 0.7f}) {
    Vec2 p = a + (b - a) * t;
    // One angle places the leaf's tip and also turns its ellipse, so the two uses must change
    // together. The leaf is centred halfway between the bark and the tip.
    float ang = (side < 2) ? (side == 0 ? Pi : 0) : (side == 2 ? Pi / 2 : -Pi / 2);
    Vec2 tip = Polar(p, 16, ang + 0.5f);
    c.FillOutlined(Rotate(Ellipse((p + tip) * 0.5f, 9, 4.5f), (p + tip) * 0.5f, ang + 0.5f + Pi / 2), leaf, line, 2);
  }
}

void DrawBranches(SpriteCatalog& catalog) {
  // The position in this list is the side number passed to Wall, so its order must follow the
  // cases there.
  const char* sides[4] = {"Top", "Bottom", "Left", "Right"};
  for (int s = 0; s < 4; ++s) {
    Canvas c(128, 128);
    Wall(c, s);
    catalog.Add(std::string("Obstacles/Branch_") + sides[s], c, BoardSprite());
  }
  Canvas all(128, 128);
  for (int s = 0; s < 4; ++s) Wall(all, s);
  catalog.Add("Obstacles/Branch_All", all, BoardSprite());
}
}  // namespace

// The order of these calls does not set the indices of the group below: ice is drawn before grass
// but comes after it in the list.
void DrawObstacles(SpriteCatalog& catalog) {
  DrawBubble(catalog);
  DrawIce(catalog);
  DrawGrass(catalog);
  DrawChain(catalog);
  DrawTotems(catalog);
  DrawBranches(catalog);
  // Indexed by the level goals: bubble 0, grass 1, ice 2, chain 3 (then the branch for completeness).
  catalog.Group("ObstacleSprites",
                {"Obstacles/Bubble", "Obstacles/Grass", "Obstacles/Ice", "Obstacles/Chain", "Obstacles/Branch_All"});
}

}  // namespace Art
