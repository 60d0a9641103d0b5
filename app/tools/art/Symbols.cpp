/*
 * Draws the game's symbols as vector shapes, each placed around a centre c and scaled by one size,
 * so the same drawing works at any resolution. At turns fractions of that size into canvas
 * positions, with y growing downwards. Most drawings join their parts into one Shape before
 * outlining it, then paint details on top, so the order of the canvas calls decides what covers
 * what. The five board colours are shared through BoardColors, whose order also selects the tile
 * outline and the symbol.
 */
#include <cmath>
#include <stdexcept>

#include "app/tools/art/Art.h"

namespace Art {
namespace {
// For c = (64, 64) and s = 128, the offset (-0.2, -0.1) lands at (38.4, 51.2): left of the centre
// and above it.
Vec2 At(Vec2 c, float s, float x, float y) { return {c.x + x * s, c.y + y * s}; }

Shape Turned(const Shape& s, Vec2 c, float angle) { return angle == 0 ? s : Rotate(s, c, angle); }
}  // namespace

// The position in this array is the index i of DrawColorTile and DrawColorSymbol, so reordering it
// pairs colours with other shapes. Being static, the array outlives the references handed out.
const std::array<BoardColor, 5>& BoardColors() {
  static const std::array<BoardColor, 5> colors = {{
      {"Red", Hex(0xE53935)},
      {"Green", Hex(0x43A047)},
      {"Blue", Hex(0x1E88E5)},
      {"Yellow", Hex(0xFDD835)},
      {"Purple", Hex(0x8E24AA)},
  }};
  return colors;
}

// The match is exact and case-sensitive: "Red" is found, "red" throws.
const BoardColor& BoardColorNamed(const std::string& name) {
  for (const BoardColor& c : BoardColors())
    if (name == c.name) return c;
  throw std::invalid_argument("unknown board colour " + name);
}

Color OutlineOf(Color c) { return Mix(Shade(c, 0.35f), Hex(0x1A1A2E), 0.35f); }

// At 128 pixels per unit, a picture 128 pixels wide covers one unit.
SpriteSettings BoardSprite() { return {128.0f, {0.5f, 0.5f}, {0, 0, 0, 0}}; }
// The pivot sits 6% above the lower edge, so a picture 200 pixels high is anchored 12 pixels from
// its bottom.
SpriteSettings CharacterSprite() { return {128.0f, {0.5f, 0.06f}, {0, 0, 0, 0}}; }
SpriteSettings UiSprite(int border) { return {100.0f, {0.5f, 0.5f}, {border, border, border, border}}; }

// The index must be 0 to 4, since the colour lookup does not check it. Index 0 keeps the rounded
// square built first; the other four replace it with their own outline. With s = 100 the square
// reaches 44 pixels from the centre to each side and the circle has a radius of 47.
void DrawColorTile(Canvas& canvas, int i, Vec2 c, float s) {
  Color base = BoardColors()[static_cast<size_t>(i)].base;
  Shape tile = RoundRect(c, {0.44f * s, 0.44f * s}, 0.14f * s);
  switch (i) {
    case 1: tile = Grow(RegularPolygon(c, 6, 0.44f * s, Pi / 6), 0.05f * s); break;
    case 2: tile = Circle(c, 0.47f * s); break;
    case 3: tile = Grow(RegularPolygon(c, 4, 0.46f * s, 0), 0.05f * s); break;
    case 4: tile = Grow(RegularPolygon(c, 8, 0.45f * s, Pi / 8), 0.04f * s); break;
    default: break;
  }
  canvas.FillOutlined(tile, VerticalGradient(c.y - 0.45f * s, Shade(base, 1.25f), c.y + 0.45f * s, Shade(base, 0.8f)),
                      OutlineOf(base), 0.035f * s);
  // The gloss is cut to the tile because an ellipse this wide would stick out past the outlines
  // that narrow towards the top.
  canvas.Fill(Intersect(tile, Ellipse(At(c, s, 0, -0.3f), 0.32f * s, 0.13f * s)), Color{1, 1, 1, 0.28f});
}

// Takes the same 0 to 4 index as DrawColorTile, also unchecked, and index 4 is drawn by the
// default branch.
void DrawColorSymbol(Canvas& canvas, int i, Vec2 c, float s) {
  Color base = BoardColors()[static_cast<size_t>(i)].base;
  Color light = Shade(base, 1.8f);
  Color line = OutlineOf(base);
  float w = 0.045f * s;
  switch (i) {
    case 0: {  // heart
      // The upper triangle corners lie just inside the circles: (-0.41, -0.02) is about 0.225 from
      // the centre of the left one, whose radius is 0.23. Moving them outwards would give the
      // heart visible corners at the sides.
      Shape heart = Union(Union(Circle(At(c, s, -0.2f, -0.1f), 0.23f * s), Circle(At(c, s, 0.2f, -0.1f), 0.23f * s)),
                          Polygon({At(c, s, -0.41f, -0.02f), At(c, s, 0.41f, -0.02f), At(c, s, 0, 0.42f)}));
      canvas.FillOutlined(heart, light, line, w);
      canvas.Fill(Ellipse(At(c, s, -0.2f, -0.15f), 0.08f * s, 0.05f * s), Color{1, 1, 1, 0.8f});
      break;
    }
    case 1: {  // open hand
      // The palm spans y from -0.06 to 0.34, so fingers starting at 0.05 are rooted inside it and
      // the union shows no gaps. Multiplying the tip's x by 1.1 spreads the fingers slightly, from
      // 0.17 to 0.187 for the last one.
      Shape hand = RoundRect(At(c, s, 0.02f, 0.14f), {0.2f * s, 0.2f * s}, 0.09f * s);
      const float xs[4] = {-0.14f, -0.04f, 0.07f, 0.17f};
      const float tops[4] = {-0.3f, -0.4f, -0.38f, -0.27f};
      for (int k = 0; k < 4; ++k)
        hand = Union(hand, Capsule(At(c, s, xs[k], 0.05f), At(c, s, xs[k] * 1.1f, tops[k]), 0.055f * s));
      hand = Union(hand, Capsule(At(c, s, -0.14f, 0.2f), At(c, s, -0.36f, -0.02f), 0.06f * s));
      canvas.FillOutlined(hand, light, line, w);
      canvas.Fill(Capsule(At(c, s, -0.06f, 0.18f), At(c, s, 0.1f, 0.16f), 0.015f * s), WithAlpha(line, 0.6f));
      break;
    }
    case 2: {  // eye
      // Two circles of radius 0.55, shifted 0.33 up and down, overlap in a lens 0.22 high and 0.44
      // wide on each side of the centre. The iris, of radius 0.19, just fits between the lids; a
      // larger one would be cut off by the intersection.
      Shape eye = Intersect(Circle(At(c, s, 0, 0.33f), 0.55f * s), Circle(At(c, s, 0, -0.33f), 0.55f * s));
      canvas.FillOutlined(eye, Hex(0xFAFAFA), line, w);
      canvas.Fill(Intersect(eye, Circle(c, 0.19f * s)), Shade(base, 0.75f));
      canvas.Fill(Intersect(eye, Circle(c, 0.09f * s)), Hex(0x0D0D1A));
      canvas.Fill(Circle(At(c, s, 0.06f, -0.07f), 0.045f * s), Hex(0xFFFFFF));
      break;
    }
    // The cartridge brings its own colours, so base, light and line have no effect on this symbol.
    case 3: DrawCartridge(canvas, c, 0.86f * s, 0.35f); break;
    default: {  // brain
      const float pts[8][2] = {{-0.22f, -0.1f}, {-0.06f, -0.2f}, {0.12f, -0.19f}, {0.26f, -0.04f},
                               {0.22f, 0.14f},  {0.04f, 0.19f},  {-0.16f, 0.16f}, {-0.29f, 0.03f}};
      // The middle circle fills the space inside the ring of eight lobes. Since all are joined
      // before outlining, the line follows only the outer bumps, and the folds inside are drawn
      // separately.
      Shape brain = Circle(c, 0.24f * s);
      for (const auto& p : pts) brain = Union(brain, Circle(At(c, s, p[0], p[1]), 0.15f * s));
      canvas.FillOutlined(brain, Hex(0xF8BBD9), line, w);
      canvas.Fill(Capsule(At(c, s, 0.0f, -0.28f), At(c, s, 0.02f, 0.26f), 0.022f * s), WithAlpha(line, 0.8f));
      canvas.Fill(Arc(At(c, s, -0.17f, -0.02f), 0.09f * s, 0.5f, 3.0f, 0.035f * s), WithAlpha(line, 0.7f));
      canvas.Fill(Arc(At(c, s, 0.17f, 0.02f), 0.09f * s, -2.6f, -0.2f, 0.035f * s), WithAlpha(line, 0.7f));
      canvas.Fill(Arc(At(c, s, -0.1f, 0.16f), 0.06f * s, -1.0f, 1.2f, 0.03f * s), WithAlpha(line, 0.7f));
      canvas.Fill(Arc(At(c, s, 0.12f, -0.16f), 0.06f * s, 2.0f, 4.2f, 0.03f * s), WithAlpha(line, 0.7f));
      break;
    }
  }
}

// Builds the rocket upright, nose towards negative y, and turns every part about c so that they
// stay aligned. The nose reaches about 0.47 l above the centre but the flame 0.56 l below it, so
// the canvas needs more room at the tail than half of l.
void DrawRocket(Canvas& canvas, Vec2 c, float l, float angle, Color body, Color fins) {
  Color line = Hex(0x1F1F2E);
  float w = 0.035f * l;
  auto t = [&](const Shape& s) { return Turned(s, c, angle); };
  Shape finL =
      Polygon({At(c, l, -0.12f, 0.04f), At(c, l, -0.3f, 0.32f), At(c, l, -0.28f, 0.4f), At(c, l, -0.1f, 0.28f)});
  // Mirroring uses the vertical line through c, so it has to happen before the fins are turned.
  Shape finR = MirrorX(finL, c.x);
  Shape hull =
      Union(Capsule(At(c, l, 0, -0.18f), At(c, l, 0, 0.26f), 0.13f * l),
            Grow(Polygon({At(c, l, -0.11f, -0.16f), At(c, l, 0.11f, -0.16f), At(c, l, 0, -0.44f)}), 0.03f * l));
  // Cutting the nose out of the hull makes it follow the hull's curve; the box only decides how
  // far down the second colour reaches.
  Shape nose = Intersect(hull, RoundRect(At(c, l, 0, -0.38f), {0.2f * l, 0.14f * l}, 0));
  Shape flameOut = Ellipse(At(c, l, 0, 0.44f), 0.09f * l, 0.12f * l);
  Shape flameIn = Ellipse(At(c, l, 0, 0.42f), 0.045f * l, 0.07f * l);
  // Painted from back to front: the flame goes under the fins, and the hull then hides the inner
  // ends of both.
  canvas.FillOutlined(t(flameOut), Hex(0xFF7043), Hex(0xBF360C), w * 0.6f);
  canvas.Fill(t(flameIn), Hex(0xFFEB3B));
  canvas.FillOutlined(t(Union(finL, finR)), fins, line, w);
  canvas.FillOutlined(t(hull), body, line, w);
  canvas.Fill(t(nose), fins);
  canvas.Fill(t(Capsule(At(c, l, -0.06f, -0.12f), At(c, l, -0.06f, 0.2f), 0.025f * l)), Color{1, 1, 1, 0.55f});
  canvas.FillOutlined(t(Circle(At(c, l, 0, -0.04f), 0.065f * l)), Hex(0x4FC3F7), line, w * 0.7f);
  canvas.Fill(t(Capsule(At(c, l, -0.07f, 0.3f), At(c, l, 0.07f, 0.3f), 0.03f * l)), Shade(fins, 0.7f));
}

void DrawMagnet(Canvas& canvas, Vec2 c, float s, Color color) {
  Color line = OutlineOf(color);
  float r = 0.24f * s, th = 0.19f * s;
  Vec2 hub = At(c, s, 0, 0.02f);
  // The legs end at y = -0.14 + 0.16 = 0.02, the height of the hub, and stand at x = 0.24, the
  // arc's radius. Changing one of these numbers alone breaks the joint between bow and legs.
  Shape u = Union(Arc(hub, r, Pi / 2, 3 * Pi / 2, th),
                  Union(RoundRect(At(c, s, -0.24f, -0.14f), {th / 2, 0.16f * s}, 0.02f * s),
                        RoundRect(At(c, s, 0.24f, -0.14f), {th / 2, 0.16f * s}, 0.02f * s)));
  canvas.FillOutlined(u, VerticalGradient(c.y - 0.3f * s, Shade(color, 1.2f), c.y + 0.3f * s, Shade(color, 0.8f)), line,
                      0.04f * s);
  Color silver = Hex(0xE0E0E0);
  canvas.FillOutlined(RoundRect(At(c, s, -0.24f, -0.3f), {th / 2, 0.06f * s}, 0.02f * s), silver, line, 0.03f * s);
  canvas.FillOutlined(RoundRect(At(c, s, 0.24f, -0.3f), {th / 2, 0.06f * s}, 0.02f * s), silver, line, 0.03f * s);
  canvas.Fill(Arc(hub, r + th * 0.22f, Pi * 0.6f, Pi * 1.0f, th * 0.2f), Color{1, 1, 1, 0.45f});
}

void DrawStar(Canvas& canvas, Vec2 c, float r, bool filled) {
  // Growing by 0.06 r brings the points from 0.92 r to about 0.98 r. Filled and empty stars share
  // this shape, so one can replace the other without a shift.
  Shape star = Grow(Star(c, 5, r * 0.92f, r * 0.42f), r * 0.06f);
  if (filled) {
    canvas.FillOutlined(star, VerticalGradient(c.y - r, Hex(0xFFF176), c.y + r, Hex(0xFFA000)), Hex(0x8D5A00),
                        r * 0.1f);
    canvas.Fill(Intersect(star, Ellipse({c.x - r * 0.2f, c.y - r * 0.3f}, r * 0.3f, r * 0.16f)), Color{1, 1, 1, 0.5f});
  } else {
    canvas.FillOutlined(star, Hex(0x5C6070), Hex(0x2A2D38), r * 0.1f);
  }
}

void DrawSkull(Canvas& canvas, Vec2 c, float s, Color bone) {
  Color line = Hex(0x263238);
  Shape head =
      Union(Circle(At(c, s, 0, -0.08f), 0.36f * s), RoundRect(At(c, s, 0, 0.22f), {0.21f * s, 0.16f * s}, 0.07f * s));
  canvas.FillOutlined(head, bone, line, 0.05f * s);
  canvas.Fill(Ellipse(At(c, s, -0.14f, -0.04f), 0.11f * s, 0.12f * s), line);
  canvas.Fill(Ellipse(At(c, s, 0.14f, -0.04f), 0.11f * s, 0.12f * s), line);
  canvas.Fill(Polygon({At(c, s, 0, 0.08f), At(c, s, -0.05f, 0.16f), At(c, s, 0.05f, 0.16f)}), line);
  // The tooth gaps end at 0.36 plus their round cap of 0.018, or 0.378, just short of the jaw's
  // lower edge at 0.38.
  for (float x : {-0.1f, 0.0f, 0.1f}) canvas.Fill(Capsule(At(c, s, x, 0.27f), At(c, s, x, 0.36f), 0.018f * s), line);
}

void DrawCartridge(Canvas& canvas, Vec2 c, float h, float angle) {
  Color line = Hex(0x3E2723);
  auto t = [&](const Shape& s) { return Turned(s, c, angle); };
  Shape head = Union(RoundRect(At(c, h, 0, -0.16f), {0.14f * h, 0.08f * h}, 0.01f * h),
                     Ellipse(At(c, h, 0, -0.24f), 0.14f * h, 0.22f * h));
  // Trims the ellipse's lower end from y = -0.02 to -0.03. The body, painted later, starts at
  // -0.14 and covers the cut.
  head = Intersect(head, RoundRect(At(c, h, 0, -0.25f), {0.2f * h, 0.22f * h}, 0));
  Shape body = RoundRect(At(c, h, 0, 0.13f), {0.15f * h, 0.27f * h}, 0.03f * h);
  Shape rim = RoundRect(At(c, h, 0, 0.42f), {0.17f * h, 0.045f * h}, 0.02f * h);
  canvas.FillOutlined(t(head), Hex(0xC77C48), line, 0.035f * h);
  canvas.FillOutlined(t(body), Hex(0xF2B632), line, 0.035f * h);
  canvas.FillOutlined(t(rim), Hex(0xD99A1E), line, 0.03f * h);
  canvas.Fill(t(Capsule(At(c, h, -0.07f, -0.04f), At(c, h, -0.07f, 0.32f), 0.025f * h)), Color{1, 1, 1, 0.5f});
  canvas.Fill(t(Capsule(At(c, h, -0.06f, -0.32f), At(c, h, -0.07f, -0.16f), 0.02f * h)), Color{1, 1, 1, 0.4f});
}

void DrawVial(Canvas& canvas, Vec2 c, float h) {
  Color line = Hex(0x1B3A2A);
  Shape body = Union(RoundRect(At(c, h, 0, 0.14f), {0.24f * h, 0.27f * h}, 0.12f * h),
                     RoundRect(At(c, h, 0, -0.2f), {0.1f * h, 0.12f * h}, 0.02f * h));
  canvas.FillOutlined(body, Color{0.85f, 0.95f, 0.92f, 1}, line, 0.04f * h);
  // The box starts at y = 0.05, which sets the level of the liquid, while shrinking the body
  // leaves a rim of glass around it.
  Shape liquid = Intersect(Grow(body, -0.03f * h), RoundRect(At(c, h, 0, 0.25f), {0.3f * h, 0.2f * h}, 0));
  canvas.Fill(liquid, VerticalGradient(c.y, Hex(0x9CFF57), c.y + 0.4f * h, Hex(0x2E9E2E)));
  canvas.FillOutlined(RoundRect(At(c, h, 0, -0.36f), {0.13f * h, 0.07f * h}, 0.03f * h), Hex(0x8D6E63), line,
                      0.03f * h);
  canvas.Fill(Union(RoundRect(At(c, h, 0, 0.24f), {0.035f * h, 0.11f * h}, 0.01f * h),
                    RoundRect(At(c, h, 0, 0.24f), {0.11f * h, 0.035f * h}, 0.01f * h)),
              Hex(0xFFFFFF));
  canvas.Fill(Capsule(At(c, h, -0.14f, 0.0f), At(c, h, -0.14f, 0.14f), 0.025f * h), Color{1, 1, 1, 0.6f});
}

void DrawBattery(Canvas& canvas, Vec2 c, float w, bool full) {
  Color line = full ? Hex(0x1B3A1B) : Hex(0x2E3038);
  // The body is shifted left to make room for the cap: together they run from -0.44 to 0.46, so
  // the battery stays nearly centred.
  Shape body = RoundRect(At(c, w, -0.04f, 0), {0.4f * w, 0.25f * w}, 0.07f * w);
  Shape cap = RoundRect(At(c, w, 0.41f, 0), {0.05f * w, 0.1f * w}, 0.03f * w);
  canvas.FillOutlined(Union(body, cap), full ? Hex(0xE8F5E9) : Hex(0x9EA3AE), line, 0.05f * w);
  // Shrinks the body alone, which keeps the charge out of the cap. Its left edge, -0.44 + 0.07 =
  // -0.37, is also where the red remainder of an empty battery begins.
  Shape inner = Grow(body, -0.07f * w);
  if (full) {
    canvas.Fill(inner, VerticalGradient(c.y - 0.2f * w, Hex(0x8BF05A), c.y + 0.2f * w, Hex(0x2FA32F)));
    DrawBolt(canvas, At(c, w, -0.04f, 0), 0.4f * w, Hex(0xFFF59D));
  } else {
    canvas.Fill(inner, Hex(0x4A4E5A));
    canvas.Fill(RoundRect(At(c, w, -0.33f, 0), {0.04f * w, 0.15f * w}, 0.02f * w), Hex(0xE53935));
  }
}

void DrawBolt(Canvas& canvas, Vec2 c, float h, Color color) {
  // The corners are listed in order around the edge; swapping two would make the sides cross.
  Shape bolt = Polygon({At(c, h, 0.12f, -0.5f), At(c, h, -0.26f, 0.06f), At(c, h, -0.02f, 0.06f),
                        At(c, h, -0.12f, 0.5f), At(c, h, 0.26f, -0.08f), At(c, h, 0.02f, -0.08f)});
  canvas.FillOutlined(bolt, color, OutlineOf(color), 0.05f * h);
}

void DrawSnowflake(Canvas& canvas, Vec2 c, float r, Color color) {
  // Each of the six arms carries two side twigs at 0.58 r. They lean 0.7 radians off the arm and
  // reach about 0.81 r along it, so the tips stay clear.
  Shape flake = Circle(c, 0.14f * r);
  for (int k = 0; k < 6; ++k) {
    float a = static_cast<float>(k) * Pi / 3;
    Vec2 tip = Polar(c, r, a), mid = Polar(c, 0.58f * r, a);
    flake = Union(flake, Capsule(c, tip, 0.075f * r));
    flake = Union(flake, Capsule(mid, Polar(mid, 0.3f * r, a - 0.7f), 0.06f * r));
    flake = Union(flake, Capsule(mid, Polar(mid, 0.3f * r, a + 0.7f), 0.06f * r));
  }
  canvas.FillOutlined(flake, color, OutlineOf(color), 0.06f * r);
}

void DrawFlame(Canvas& canvas, Vec2 c, float h) {
  // Here k scales the drop and dy moves it down. The lower ends fall at 0.46, 0.42 and 0.38 while
  // the tips drop from -0.48 to -0.19 and 0.05, so each inner flame sits low inside the one
  // before.
  auto drop = [&](float k, float dy) {
    return Union(Circle(At(c, h, 0, 0.18f * k + dy), 0.28f * h * k),
                 Polygon({At(c, h, -0.26f * k, 0.1f * k + dy), At(c, h, 0.26f * k, 0.1f * k + dy),
                          At(c, h, 0.06f, -0.48f * k + dy)}));
  };
  canvas.FillOutlined(drop(1.0f, 0), Hex(0xFF5722), Hex(0x8C1D00), 0.04f * h);
  canvas.Fill(drop(0.65f, 0.12f), Hex(0xFFA726));
  canvas.Fill(drop(0.35f, 0.22f), Hex(0xFFF176));
}

// Only the ball stays within r. The spark, painted last over the fuse end, can reach 1.13 r to the
// right and 1.33 r upwards, so the canvas needs extra room there.
void DrawBomb(Canvas& canvas, Vec2 c, float r) {
  canvas.FillOutlined(Capsule({c.x + 0.5f * r, c.y - 0.6f * r}, {c.x + 0.8f * r, c.y - 1.0f * r}, 0.1f * r),
                      Hex(0xA1887F), Hex(0x3E2723), 0.06f * r);
  canvas.FillOutlined(RoundRect({c.x + 0.45f * r, c.y - 0.62f * r}, {0.2f * r, 0.16f * r}, 0.05f * r), Hex(0x546E7A),
                      Hex(0x111111), 0.06f * r);
  canvas.FillOutlined(Circle(c, r * 0.82f),
                      RadialGradient({c.x - 0.3f * r, c.y - 0.3f * r}, r * 1.2f, Hex(0x5F6470), Hex(0x15171C)),
                      Hex(0x0A0A0A), 0.07f * r);
  canvas.Fill(Ellipse({c.x - 0.32f * r, c.y - 0.32f * r}, 0.18f * r, 0.12f * r), Color{1, 1, 1, 0.5f});
  canvas.Fill(Star({c.x + 0.85f * r, c.y - 1.05f * r}, 6, 0.28f * r, 0.12f * r), Hex(0xFFEB3B));
}

}  // namespace Art
