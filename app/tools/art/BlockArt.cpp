// The board pieces, 128 x 128 pixels each: one cell of the board.
#include <cmath>
#include <string>
#include <vector>

#include "app/tools/art/Art.h"
#include "app/tools/art/Glyphs.h"

namespace Art {
namespace {
// Paints the board pieces out of filled shapes and stores each picture in the sprite catalog under
// a "Blocks/" name. DrawBlocks calls one painter per kind of piece; the catalog is all that they
// share. A painter takes a new canvas for each picture, fills shapes from back to front, because a
// later fill covers an earlier one, and hands the canvas to the catalog. Kinds with several looks
// also collect their names while drawing, so the order of the loop is the order of the group.
// Coordinates are pixels with y growing downward; angles are radians, 0 up and Pi / 2 to the
// right.
constexpr int Size = 128;
const Vec2 Mid{64, 64};

Canvas Cell() { return Canvas(Size, Size); }

// The outline runs from the tip to one barb, to a notch straight behind the tip, and to the other
// barb. With s = 16 the notch lies 8.8 pixels behind the tip, and the barbs about 12 behind and 10
// to either side. The whole mark therefore lies behind the tip, which callers can put close to the
// cell's edge.
void Chevron(Canvas& canvas, Vec2 tip, float angle, float s, Color color) {
  Shape v = Polygon({Polar(tip, 0, 0), Polar(tip, s, angle + Pi - 0.7f), Polar(tip, s * 0.55f, angle + Pi),
                     Polar(tip, s, angle + Pi + 0.7f)});
  canvas.FillOutlined(v, color, Hex(0x1F1F2E), 2.5f);
}

void DrawSimple(SpriteCatalog& catalog) {
  // Filled in the order of BoardColors, so a sprite's place in BlockSprites equals its colour
  // index. Simple_None is added later under its own name and is not in the group.
  std::vector<std::string> group;
  for (int i = 0; i < 5; ++i) {
    Canvas c = Cell();
    DrawColorTile(c, i, Mid, 112);
    DrawColorSymbol(c, i, {64, 66}, 74);
    std::string name = std::string("Blocks/Simple_") + BoardColors()[static_cast<size_t>(i)].name;
    catalog.Add(name, c, BoardSprite());
    group.push_back(name);
  }
  catalog.Group("BlockSprites", group);

  Canvas none = Cell();
  none.FillOutlined(RoundRect(Mid, {49, 49}, 16), VerticalGradient(14, Hex(0xB0B6C2), 114, Hex(0x6B7280)),
                    Hex(0x2E3240), 4);
  DrawText(none, "?", {64, 66}, 56, Hex(0xF5F5F5), Hex(0x2E3240), 3);
  catalog.Add("Blocks/Simple_None", none, BoardSprite());

  // The highlight glow behind a selected piece: a soft white halo.
  Canvas glow = Cell();
  // The alpha holds at 0.55 up to 44 pixels from the centre, then falls evenly to 0 at the
  // circle's radius of 62: at 53 it is 0.55 * 9 / 18 = 0.275. The 18 is 62 - 44, so the two parts
  // meet without a step; change the three numbers together. The max keeps a point beyond 62 from
  // getting a negative alpha.
  glow.Fill(Circle(Mid, 62), [](Vec2 p) {
    float d = std::sqrt((p.x - 64) * (p.x - 64) + (p.y - 64) * (p.y - 64));
    float a = d < 44 ? 0.55f : std::max(0.0f, 0.55f * (62 - d) / 18);
    return Color{1, 1, 0.9f, a};
  });
  catalog.Add("Blocks/Glow", glow, BoardSprite());
}

void DrawRockets(SpriteCatalog& catalog) {
  Color body = Hex(0xF5F5F5), fins = Hex(0xE53935), arrow = Hex(0xFFD54F);
  Canvas h = Cell();
  DrawRocket(h, Mid, 100, Pi / 2, body, fins);
  // Tips at x = 124 and x = 4 are both 60 pixels from the centre, the distance the two-way rocket
  // uses below, so the arrows of all three rockets line up.
  Chevron(h, {124, 64}, Pi / 2, 16, arrow);
  Chevron(h, {4, 64}, -Pi / 2, 16, arrow);
  catalog.Add("Blocks/Rocket_Horizontal", h, BoardSprite());

  Canvas v = Cell();
  DrawRocket(v, Mid, 100, 0, body, fins);
  Chevron(v, {64, 4}, 0, 16, arrow);
  Chevron(v, {64, 124}, Pi, 16, arrow);
  catalog.Add("Blocks/Rocket_Vertical", v, BoardSprite());

  Canvas b = Cell();
  // The vertical rocket goes on second and crosses over the horizontal one; different fin colours
  // keep the two apart.
  DrawRocket(b, Mid, 92, Pi / 2, body, Hex(0x1E88E5));
  DrawRocket(b, Mid, 92, 0, body, fins);
  for (float a : {0.0f, Pi / 2, Pi, -Pi / 2}) Chevron(b, Polar(Mid, 60, a), a, 14, arrow);
  catalog.Add("Blocks/Rocket_Bilinear", b, BoardSprite());

  Canvas n = Cell();
  DrawRocket(n, Mid, 100, Pi / 4, Hex(0xBDBDBD), Hex(0x757575));
  catalog.Add("Blocks/Rocket_None", n, BoardSprite());
}

void DrawMagnets(SpriteCatalog& catalog) {
  for (int i = 0; i < 5; ++i) {
    Canvas c = Cell();
    DrawMagnetPiece(c, i);
    catalog.Add(std::string("Blocks/Magnet_") + BoardColors()[static_cast<size_t>(i)].name, c, BoardSprite());
  }
}

// An irregular rock outline around the cell centre.
Shape RockShape(const std::vector<float>& radii, float angle0) {
  // The points are spread evenly over a full turn, the first at angle0; eight radii put them 45
  // degrees apart. The radii are measured before Grow adds its 5, so the largest used here, 52,
  // comes to about 57 and stays within the 64 pixels from the centre to the cell's edge.
  std::vector<Vec2> pts;
  for (size_t k = 0; k < radii.size(); ++k)
    pts.push_back(Polar(Mid, radii[k], angle0 + 2 * Pi * static_cast<float>(k) / static_cast<float>(radii.size())));
  return Grow(Polygon(pts), 5);
}

// Draws a line through the points as separate capsules. Neighbours share an end point, so their
// round ends close the bends. Comparing k + 1 with the size, rather than k with size() - 1, keeps
// an empty list from wrapping around; a list of no points or one draws nothing.
void Crack(Canvas& canvas, std::vector<Vec2> pts, Color color, float w) {
  for (size_t k = 0; k + 1 < pts.size(); ++k) canvas.Fill(Capsule(pts[k], pts[k + 1], w), color);
}

// Draws a row of dots 16 pixels apart, centred on x = 64 whatever the count: three stand at 48, 64
// and 80, two at 56 and 72. The sum is done in floats because an even count needs the half step; a
// count of 0 draws nothing.
void Pips(Canvas& canvas, int count, float y, Color color) {
  for (int k = 0; k < count; ++k) {
    float x = 64 + (static_cast<float>(k) - (static_cast<float>(count) - 1) / 2) * 16;
    canvas.FillOutlined(Circle({x, y}, 5), color, Hex(0x1A1A1A), 2);
  }
}

void DrawStones(SpriteCatalog& catalog) {
  const char* names[3] = {"Full", "DamagedLittle", "DamagedMore"};
  std::vector<std::string> group;
  // One outline serves all stages, so the stone does not shift or change its size as it breaks;
  // only the last stage has a piece bitten out of it.
  Shape rock = RockShape({50, 47, 52, 46, 50, 45, 51, 48}, 0.2f);
  for (int stage = 0; stage < 3; ++stage) {
    Canvas c = Cell();
    Shape shape = rock;
    if (stage == 2) shape = Subtract(rock, Circle({104, 28}, 18));
    c.FillOutlined(shape, VerticalGradient(14, Hex(0x9AA0A8), 114, Hex(0x4E545C)), Hex(0x23272D), 4);
    // Light and shade are cut to this stage's shape, not to the whole rock, so they cannot spill
    // past the outline or into the bite.
    c.Fill(Intersect(shape, Ellipse({52, 36}, 26, 12)), Color{1, 1, 1, 0.25f});
    c.Fill(Intersect(shape, Ellipse({78, 92}, 26, 10)), Color{0, 0, 0, 0.15f});
    Color crack = Hex(0x1E2126);
    // Damage adds up: the last stage keeps this crack and gets more. The short one from {50, 44}
    // starts on a point of this line, so it reads as a branch; if one moves, move the other.
    if (stage >= 1) Crack(c, {{40, 22}, {50, 44}, {42, 60}, {56, 78}}, crack, 2.6f);
    if (stage >= 2) {
      Crack(c, {{96, 50}, {78, 62}, {84, 80}, {70, 100}}, crack, 2.6f);
      Crack(c, {{50, 44}, {70, 48}}, crack, 2.2f);
      Crack(c, {{24, 80}, {42, 86}}, crack, 2.2f);
    }
    // The dots count down as the damage grows: 3, 2 and 1 for stages 0, 1 and 2.
    Pips(c, 3 - stage, 104, Hex(0xECEFF1));
    std::string name = std::string("Blocks/Stone_") + names[stage];
    catalog.Add(name, c, BoardSprite());
    group.push_back(name);
  }
  catalog.Group("StoneSprites", group);
}

void DrawWhiteRocks(SpriteCatalog& catalog) {
  const char* names[2] = {"Full", "Damaged"};
  std::vector<std::string> group;
  // The two ellipses are joined before they are filled, so a single outline runs around both and
  // no line shows where they overlap.
  Shape rock = Union(Ellipse({64, 70}, 52, 42), Ellipse({54, 46}, 34, 28));
  for (int stage = 0; stage < 2; ++stage) {
    Canvas c = Cell();
    c.FillOutlined(rock, VerticalGradient(20, Hex(0xFFFFFF), 112, Hex(0xC9C2B4)), Hex(0x5D5548), 4);
    c.Fill(Intersect(rock, Ellipse({48, 36}, 20, 9)), Color{1, 1, 1, 0.8f});
    c.Fill(Intersect(rock, Circle({86, 84}, 7)), Hex(0xB5AD9C));
    c.Fill(Intersect(rock, Circle({40, 88}, 5)), Hex(0xB5AD9C));
    if (stage == 1) {
      Crack(c, {{64, 24}, {58, 46}, {70, 62}, {60, 84}, {68, 108}}, Hex(0x5D5548), 2.6f);
      // Branches off the main crack at its third point, {70, 62}.
      Crack(c, {{70, 62}, {96, 66}}, Hex(0x5D5548), 2.2f);
    }
    // Two dots on the full rock and one on the damaged one.
    Pips(c, 2 - stage, 104, Hex(0x8D6E63));
    std::string name = std::string("Blocks/WhiteRock_") + names[stage];
    catalog.Add(name, c, BoardSprite());
    group.push_back(name);
  }
  catalog.Group("WhiteRockSprites", group);
}

void DrawBrick(SpriteCatalog& catalog) {
  Canvas c = Cell();
  c.FillOutlined(RoundRect(Mid, {56, 56}, 8), Hex(0x5B4636), Hex(0x2B1D14), 4);
  Color brick = Hex(0xB5542F);
  for (int row = 0; row < 4; ++row) {
    float y = 22 + static_cast<float>(row) * 28;
    // Odd rows shift left by 20, half of the 40-pixel step, which gives the brick bond. A brick is
    // 36 wide and 22 high, leaving joints of 4 pixels across and 6 between rows for the dark panel
    // to show through.
    float offset = row % 2 == 0 ? 0 : 20;
    for (float x = 14 - offset; x < 120; x += 40) {
      // Cuts each brick to the span from 12 to 116, inside the panel. In an odd row the first
      // brick runs from -6 to 30 and becomes 12 to 30; the last starts at 114 and keeps only 2
      // pixels.
      float l = std::max(x, 12.0f), r = std::min(x + 36, 116.0f);
      // Drops such slivers. It also protects the highlight below, whose half width is (r - l) / 2
      // - 3: for a 2-pixel rest that would be -2, and from 6 pixels up it is never negative.
      if (r - l < 6) continue;
      Shape b = RoundRect({(l + r) / 2, y}, {(r - l) / 2, 11}, 3);
      c.Fill(b, VerticalGradient(y - 11, Shade(brick, 1.15f), y + 11, Shade(brick, 0.8f)));
      c.Fill(Intersect(b, RoundRect({(l + r) / 2, y - 7}, {(r - l) / 2 - 3, 2}, 1)), Color{1, 1, 1, 0.25f});
    }
  }
  catalog.Add("Blocks/Brick", c, BoardSprite());
}

void DrawSlime(SpriteCatalog& catalog) {
  Canvas c = Cell();
  Color goo = Hex(0x9CCC3C);
  // Body and drips are one shape, so the outline runs around the drips without cutting them off
  // from the body.
  Shape blob = Union(Union(Ellipse({64, 62}, 52, 44), Capsule({30, 80}, {28, 110}, 9)),
                     Union(Capsule({62, 90}, {64, 116}, 8), Capsule({94, 84}, {96, 104}, 7)));
  c.FillOutlined(blob, VerticalGradient(16, Hex(0xD4F07A), 116, Hex(0x5E8F1E)), Hex(0x2F4A0C), 4);
  c.Fill(Ellipse({44, 40}, 14, 8), Color{1, 1, 1, 0.55f});
  c.Fill(Circle({84, 44}, 6), Color{1, 1, 1, 0.4f});
  c.Fill(Circle({70, 70}, 9), WithAlpha(Shade(goo, 0.7f), 0.6f));
  c.Fill(Circle({40, 70}, 5), WithAlpha(Shade(goo, 0.7f), 0.6f));
  c.Fill(Circle({92, 64}, 6), WithAlpha(Shade(goo, 0.7f), 0.6f));
  catalog.Add("Blocks/Slime", c, BoardSprite());
  // The icon is a second name for the board picture, so a change to the slime changes both.
  catalog.Alias("Icons/Slime", "Blocks/Slime");
}

// Positions, radii and line widths are all fractions of s, measured from the face's centre, so the
// face scales as a whole. The head is 0.76 * s across, not s: at s = 84 that is about 64 pixels.
// The ears come first so that the head covers their inner edges.
void DrawTeddyFace(Canvas& c, Vec2 at, float s) {
  Color fur = Hex(0xA47148), line = Hex(0x3B2314);
  auto p = [&](float x, float y) { return Vec2{at.x + x * s, at.y + y * s}; };
  c.FillOutlined(Circle(p(-0.32f, -0.3f), 0.16f * s), fur, line, 0.04f * s);
  c.FillOutlined(Circle(p(0.32f, -0.3f), 0.16f * s), fur, line, 0.04f * s);
  c.Fill(Circle(p(-0.32f, -0.3f), 0.08f * s), Hex(0xE8B48A));
  c.Fill(Circle(p(0.32f, -0.3f), 0.08f * s), Hex(0xE8B48A));
  c.FillOutlined(Circle(p(0, 0), 0.38f * s), fur, line, 0.04f * s);
  c.Fill(Ellipse(p(0, 0.13f), 0.18f * s, 0.13f * s), Hex(0xE8C29E));
  c.Fill(Ellipse(p(0, 0.07f), 0.07f * s, 0.05f * s), line);
  c.Fill(Circle(p(-0.14f, -0.08f), 0.05f * s), line);
  c.Fill(Circle(p(0.14f, -0.08f), 0.05f * s), line);
  // The angles lie evenly around Pi, which is straight down, so the arc is the lower part of a
  // circle: a smile.
  c.Fill(Arc(p(0, 0.14f), 0.07f * s, Pi * 0.65f, Pi * 1.35f, 0.025f * s), line);
}

void DrawTeddyBears(SpriteCatalog& catalog) {
  Color box = Hex(0xEC407A), ribbon = Hex(0xFFD54F), line = Hex(0x4A1026);
  Canvas closed = Cell();
  closed.FillOutlined(RoundRect({64, 76}, {46, 38}, 6), VerticalGradient(38, Shade(box, 1.15f), 114, Shade(box, 0.8f)),
                      line, 4);
  closed.FillOutlined(RoundRect({64, 40}, {52, 12}, 5), Shade(box, 1.1f), line, 4);
  closed.Fill(RoundRect({64, 76}, {8, 38}, 0), ribbon);
  closed.Fill(RoundRect({64, 40}, {8, 12}, 0), ribbon);
  closed.FillOutlined(Union(Ellipse({48, 22}, 16, 9), Ellipse({80, 22}, 16, 9)), ribbon, Hex(0x8D6E00), 3);
  closed.FillOutlined(Circle({64, 24}, 7), ribbon, Hex(0x8D6E00), 3);
  catalog.Add("Blocks/TeddyBear_Closed", closed, BoardSprite());

  Canvas open = Cell();
  open.FillOutlined(RoundRect({64, 92}, {46, 24}, 6), VerticalGradient(68, Shade(box, 1.1f), 116, Shade(box, 0.8f)),
                    line, 4);
  // Drawn between the box and its rim: the face covers the box's upper edge, and the rim then
  // covers the chin, so the bear seems to look out of the box.
  DrawTeddyFace(open, {64, 58}, 84);
  open.FillOutlined(RoundRect({64, 80}, {50, 8}, 4), Shade(box, 1.1f), line, 3);
  open.Fill(RoundRect({64, 94}, {8, 22}, 0), ribbon);
  catalog.Add("Blocks/TeddyBear_Open", open, BoardSprite());
  catalog.Alias("Icons/TeddyBear", "Blocks/TeddyBear_Open");
}

// The light disc behind every collectible. It has to be painted before the figure, which it would
// otherwise cover.
void Badge(Canvas& c) {
  c.FillOutlined(Circle(Mid, 56), RadialGradient({64, 52}, 64, Hex(0xFFF8E1), Hex(0xE6D5B0)), Hex(0x8A7350), 3);
}

void DrawCollectibles(SpriteCatalog& catalog) {
  std::vector<std::string> group;
  // Stores a finished picture and notes its name. The order of the blocks below is therefore the
  // order of CollectableSprites, from Steak to Pill; moving a block moves its place in the group.
  auto add = [&](const std::string& kind, Canvas& c) {
    std::string name = "Blocks/Collectible_" + kind;
    catalog.Add(name, c, BoardSprite());
    group.push_back(name);
  };
  Color line = Hex(0x3B2314);
  {
    Canvas c = Cell();
    Badge(c);
    c.FillOutlined(Capsule({86, 42}, {100, 28}, 7), Hex(0xFFF3E0), line, 3);
    c.FillOutlined(Union(Circle({97, 22}, 7), Circle({106, 32}, 7)), Hex(0xFFF3E0), line, 3);
    Shape meat = Rotate(Ellipse({58, 70}, 38, 28), {58, 70}, -0.5f);
    c.FillOutlined(meat, Hex(0xC62828), line, 4);
    // The two inner ellipses turn about the meat's centre, {58, 70}, and not about their own, so
    // they keep their place on the meat if the angle changes in all three.
    c.Fill(Rotate(Ellipse({56, 72}, 26, 17), {58, 70}, -0.5f), Hex(0xE57373));
    c.Fill(Rotate(Ellipse({52, 74}, 9, 5), {58, 70}, -0.5f), Hex(0xFFF3E0));
    add("Steak", c);
  }
  {
    Canvas c = Cell();
    Badge(c);
    Color wheat = Hex(0xE0A526);
    c.FillOutlined(Capsule({64, 110}, {64, 30}, 3), Hex(0x9E7B20), line, 2);
    for (int k = 0; k < 5; ++k) {
      float y = 36 + static_cast<float>(k) * 13;
      c.FillOutlined(Rotate(Ellipse({52, y}, 11, 6), {52, y}, -0.6f), wheat, line, 2.5f);
      c.FillOutlined(Rotate(Ellipse({76, y}, 11, 6), {76, y}, 0.6f), wheat, line, 2.5f);
    }
    c.FillOutlined(Ellipse({64, 24}, 6, 11), wheat, line, 2.5f);
    add("Wheat", c);
  }
  {
    Canvas c = Cell();
    Badge(c);
    Shape wedge = Grow(Polygon({{22, 88}, {106, 88}, {106, 50}, {30, 62}}), 4);
    Shape top = Grow(Polygon({{30, 62}, {106, 50}, {84, 34}}), 4);
    Shape holes = Union(Union(Circle({48, 76}, 7), Circle({80, 72}, 9)), Circle({96, 82}, 4));
    // Side and top are outlined as one piece, then the top is recoloured without an outline, so no
    // dark line divides them. The holes are cut to the side face.
    c.FillOutlined(Union(wedge, top), Hex(0xFFCA28), line, 4);
    c.Fill(top, Hex(0xFFE082));
    c.Fill(Intersect(wedge, holes), Hex(0xE0A800));
    add("Cheese", c);
  }
  {
    Canvas c = Cell();
    Badge(c);
    c.FillOutlined(Subtract(Circle(Mid, 42), Circle(Mid, 14)), Hex(0xD7A15E), line, 4);
    // The icing is a large circle with two drips. Its hole has radius 17 against the dough's 14,
    // and the next line cuts it at 40 against the dough's 42, so a rim of dough stays visible
    // inside and outside.
    Shape icing = Subtract(Grow(Union(Circle({64, 60}, 36), Union(Circle({36, 78}, 8), Circle({88, 80}, 7))), 0),
                           Circle(Mid, 17));
    c.Fill(Intersect(icing, Circle(Mid, 40)), Hex(0xF06292));
    // Each row is x, y and the turn in radians about that point. The three colours repeat, so each
    // is used twice.
    const float sprinkles[6][3] = {{44, 48, 0.3f}, {80, 44, -0.6f}, {90, 64, 1.2f},
                                   {40, 68, 1.0f}, {64, 36, 0.0f},  {70, 88, 0.8f}};
    const uint32_t colors[3] = {0xFFF176, 0x4FC3F7, 0xFFFFFF};
    for (int k = 0; k < 6; ++k) {
      Vec2 p{sprinkles[k][0], sprinkles[k][1]};
      c.Fill(Rotate(Capsule({p.x - 4, p.y}, {p.x + 4, p.y}, 2), p, sprinkles[k][2]), Hex(colors[k % 3]));
    }
    add("Donut", c);
  }
  {
    Canvas c = Cell();
    Badge(c);
    Shape apple = Union(Circle({50, 72}, 30), Circle({78, 72}, 30));
    // The stem comes before the apple, which covers its foot: the dip between the two circles is
    // at about y = 45.5 on the middle line, and the stem reaches down to 47.
    c.FillOutlined(Capsule({64, 44}, {70, 24}, 3), Hex(0x6D4C41), line, 2);
    c.FillOutlined(Rotate(Ellipse({84, 30}, 14, 7), {84, 30}, -0.4f), Hex(0x66BB6A), line, 3);
    c.FillOutlined(apple, VerticalGradient(42, Hex(0xFF7043), 102, Hex(0xB71C1C)), line, 4);
    c.Fill(Ellipse({44, 60}, 9, 6), Color{1, 1, 1, 0.6f});
    add("Apple", c);
  }
  {
    Canvas c = Cell();
    Badge(c);
    Color metal = Hex(0xCFD8DC);
    c.FillOutlined(Ring({30, 50}, 10, 5), Hex(0xFFB300), line, 2);
    Shape body = Union(Circle({76, 72}, 26), RoundRect({48, 56}, {24, 12}, 6));
    c.FillOutlined(body, VerticalGradient(40, Hex(0xFFFFFF), 100, Hex(0x90A4AE)), line, 4);
    c.Fill(Circle({76, 72}, 10), Shade(metal, 0.6f));
    c.Fill(RoundRect({40, 52}, {12, 3}, 2), Color{1, 1, 1, 0.8f});
    add("Whistle", c);
  }
  {
    Canvas c = Cell();
    Badge(c);
    c.FillOutlined(RoundRect({64, 34}, {16, 10}, 4), Hex(0xB0BEC5), line, 3);
    c.FillOutlined(RoundRect({64, 70}, {42, 32}, 8), Hex(0xFAFAFA), line, 4);
    c.Fill(Union(RoundRect({64, 70}, {8, 22}, 2), RoundRect({64, 70}, {22, 8}, 2)), Hex(0xE53935));
    add("FirstAid", c);
  }
  {
    Canvas c = Cell();
    Badge(c);
    Shape pill = Rotate(Capsule({40, 64}, {88, 64}, 20), Mid, -0.7f);
    // The rectangle turns about the same point and by the same angle as the pill, so the colours
    // divide straight across it. Before the turn it ends at x = 66, near the pill's middle.
    Shape half = Intersect(pill, Rotate(RoundRect({40, 64}, {26, 30}, 0), Mid, -0.7f));
    c.FillOutlined(pill, Hex(0xFAFAFA), line, 4);
    c.Fill(half, Hex(0x7E57C2));
    c.Fill(Rotate(Capsule({40, 56}, {54, 56}, 4), Mid, -0.7f), Color{1, 1, 1, 0.6f});
    add("Pill", c);
  }
  catalog.Group("CollectableSprites", group);

  // A canvas of 64 pixels at the board's scale of 128 per cell makes this pointer half a cell
  // large.
  Canvas arrow = Canvas(64, 64);
  arrow.FillOutlined(Union(RoundRect({32, 22}, {9, 14}, 3), Polygon({{12, 32}, {52, 32}, {32, 56}})), Hex(0x66BB6A),
                     Hex(0x1B5E20), 3);
  catalog.Add("Blocks/CollectibleArrow", arrow, BoardSprite());
}

void DrawMiniRockets(SpriteCatalog& catalog) {
  for (const char* colour : {"Red", "Green", "Blue"}) {
    // Finds the colour's index by its name, because the tile painter takes an index. The names in
    // this list must be spelled exactly as in BoardColors, for the search ends only on a match.
    int i = 0;
    while (std::string(BoardColors()[static_cast<size_t>(i)].name) != colour) ++i;
    Color base = BoardColors()[static_cast<size_t>(i)].base;
    for (int dir = 0; dir < 2; ++dir) {
      Canvas c = Cell();
      DrawColorTile(c, i, Mid, 112);
      // Here 0 is horizontal and 1 vertical, the reverse of the order in DrawCanons.
      float a = dir == 0 ? Pi / 2 : 0;
      DrawRocket(c, Mid, 70, a, Hex(0xFAFAFA), Shade(base, 0.85f));
      Chevron(c, Polar(Mid, 50, a), a, 11, Hex(0xFFFFFF));
      Chevron(c, Polar(Mid, 50, a + Pi), a + Pi, 11, Hex(0xFFFFFF));
      catalog.Add(std::string("Blocks/MiniRocket_") + colour + (dir == 0 ? "_Horizontal" : "_Vertical"), c,
                  BoardSprite());
    }
  }
}

void DrawConverters(SpriteCatalog& catalog) {
  for (const char* colour : {"Yellow", "Purple"}) {
    int i = 0;
    while (std::string(BoardColors()[static_cast<size_t>(i)].name) != colour) ++i;
    Color base = BoardColors()[static_cast<size_t>(i)].base;
    Canvas c = Cell();
    c.FillOutlined(RoundRect(Mid, {56, 56}, 18), RadialGradient({64, 54}, 80, Hex(0xFFFFFF), Shade(base, 1.2f)),
                   OutlineOf(base), 4);
    // Two curved arrows around the symbol: this piece turns its neighbours into its colour.
    Color arrow = Shade(base, 0.7f);
    // The arrows run clockwise and are half a turn apart: the second arc and head use the first
    // one's angles plus Pi, rounded. Each head spans radii 28 to 52 around the arc's 40, and the
    // symbol, 52 across, fits inside them.
    c.Fill(Arc(Mid, 40, -2.6f, -0.5f, 9), arrow);
    c.Fill(Arc(Mid, 40, 0.55f, 2.65f, 9), arrow);
    c.Fill(Polygon({Polar(Mid, 28, -0.35f), Polar(Mid, 52, -0.35f), Polar(Mid, 40, 0.05f)}), arrow);
    c.Fill(Polygon({Polar(Mid, 28, 2.8f), Polar(Mid, 52, 2.8f), Polar(Mid, 40, 3.2f)}), arrow);
    DrawColorSymbol(c, i, Mid, 52);
    catalog.Add(std::string("Blocks/Converter_") + colour, c, BoardSprite());
  }
}

void DrawCanons(SpriteCatalog& catalog) {
  Color line = Hex(0x15171C);
  for (int dir = 0; dir < 2; ++dir) {
    Canvas c = Cell();
    // Vertical comes first here. The angle turns the barrel, its highlight and the arrows; the
    // base, its planks and the wheel look the same in both pictures.
    float a = dir == 0 ? 0 : Pi / 2;
    c.FillOutlined(RoundRect(Mid, {54, 54}, 12), VerticalGradient(10, Hex(0x8D6E63), 118, Hex(0x5D4037)), Hex(0x2B1B14),
                   4);
    for (float y : {40.0f, 64.0f, 88.0f}) c.Fill(RoundRect({64, y}, {50, 1.5f}, 1), Color{0, 0, 0, 0.2f});
    Shape barrel = Rotate(Union(RoundRect({64, 46}, {17, 36}, 8), RoundRect({64, 14}, {21, 7}, 3)), Mid, a);
    c.FillOutlined(barrel, VerticalGradient(10, Hex(0x78909C), 100, Hex(0x37474F)), line, 4);
    c.Fill(Rotate(Capsule({56, 20}, {56, 70}, 3), Mid, a), Color{1, 1, 1, 0.35f});
    c.FillOutlined(Circle({64, 84}, 22), Hex(0x455A64), line, 4);
    c.Fill(Circle({64, 84}, 8), Hex(0x263238));
    Chevron(c, Polar(Mid, 62, a), a, 12, Hex(0xFFD54F));
    Chevron(c, Polar(Mid, 62, a + Pi), a + Pi, 12, Hex(0xFFD54F));
    catalog.Add(dir == 0 ? "Blocks/Canon_Vertical" : "Blocks/Canon_Horizontal", c, BoardSprite());
  }
  catalog.Alias("Icons/Canon", "Blocks/Canon_Vertical");

  Canvas ball(48, 48);
  ball.FillOutlined(Circle({24, 24}, 17), RadialGradient({18, 18}, 24, Hex(0x78808C), Hex(0x1C1F24)), line, 3);
  ball.Fill(Circle({18, 17}, 4), Color{1, 1, 1, 0.6f});
  catalog.Add("Blocks/CanonBall", ball, BoardSprite());
}
}  // namespace

// Uses the same fixed cell coordinates as the other pieces, so the canvas must be 128 x 128, and
// the index must be from 0 to 4. The symbol goes on after the magnet, which would otherwise hide
// it.
void DrawMagnetPiece(Canvas& c, int colorIndex) {
  const BoardColor& bc = BoardColors()[static_cast<size_t>(colorIndex)];
  c.FillOutlined(Circle(Mid, 58), RadialGradient({64, 50}, 70, Hex(0x3A3F55), Hex(0x181A26)), Shade(bc.base, 0.9f), 4);
  DrawMagnet(c, {64, 70}, 96, bc.base);
  DrawColorSymbol(c, colorIndex, {64, 60}, 34);
  // One bolt on each side of the top: 47 pixels out at 0.75 radians either way gives about {32,
  // 30} and {96, 30}.
  for (float a : {-1.0f, 1.0f}) DrawBolt(c, Polar({64, 64}, 47, a * 0.75f), 20, Hex(0xFFF176));
}

void DrawBlocks(SpriteCatalog& catalog) {
  DrawSimple(catalog);
  DrawRockets(catalog);
  DrawMagnets(catalog);
  DrawStones(catalog);
  DrawWhiteRocks(catalog);
  DrawBrick(catalog);
  DrawSlime(catalog);
  DrawTeddyBears(catalog);
  DrawCollectibles(catalog);
  DrawMiniRockets(catalog);
  DrawConverters(catalog);
  DrawCanons(catalog);
  // Groups list sprites by name, so renaming a sprite in a painter means changing it here too.
  // Rockets and magnets stand in these lists beside their own sprites, without a second drawing.
  catalog.Group("ComboSprites", {"Blocks/Rocket_Horizontal", "Blocks/Rocket_Vertical", "Blocks/Rocket_Bilinear",
                                 "Blocks/Magnet_Yellow", "Blocks/Magnet_Purple"});
  // The pieces of the test-level boards, by kind: mini rocket, converter, empty cell, branch, canon.
  catalog.Group("TestItemSprites", {"Blocks/MiniRocket_Red_Horizontal", "Blocks/Converter_Yellow", "Board/Slot_Empty",
                                    "Obstacles/Branch_All", "Blocks/Canon_Vertical"});
  // Red, Green, Blue, Yellow, Purple: the order of BoardColors, so a magnet's place here is its
  // colour index.
  catalog.Group("MagnetSprites", {"Blocks/Magnet_Red", "Blocks/Magnet_Green", "Blocks/Magnet_Blue",
                                  "Blocks/Magnet_Yellow", "Blocks/Magnet_Purple"});
}

}  // namespace Art
