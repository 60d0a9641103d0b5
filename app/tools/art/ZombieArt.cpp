// The sixteen zombie kinds, 256 x 256 pixels, facing left towards the hero. Each kind has its own
// skin and clothes colours, build and one feature that names it (horns, shield, helmet, crown...).
#include <cmath>
#include <string>
#include <vector>

#include "app/tools/art/Art.h"
#include "app/tools/art/Figure.h"

namespace Art {
namespace {
// Draws every zombie from one table of looks and registers a full picture and a head portrait of
// each. DrawZombies walks the table; DrawZombie turns a row into a Pose and picks the crawling or
// the standing figure, and both share DrawHead. Shapes are given in unscaled 256-pixel
// coordinates, and the Pose maps them to the canvas. The feature chosen by this enum is tested in
// several places, for hair, mouth, arms, legs, torso and the final switch, so a new value has to
// be considered in each of them.
enum class Extra {
  None,
  Crawl,
  Hurl,
  Horns,
  Shield,
  Scream,
  Miner,
  Chain,
  Flames,
  Icicles,
  Hood,
  Armour,
  Crown,
  Belly,
  Runner,
  Brute
};

// One row of the table. Colours are 0xRRGGBB. The scale applies to the whole figure through the
// Pose, while width multiplies only the torso's half width of 32 and head only the head radius of
// 36. A negative lean is used by rows such as the runner's.
struct ZombieLook {
  const char* id;
  uint32_t skin, shirt, pants;
  float scale, width, head;
  float lean;
  Extra extra;
  uint32_t eyeGlow;  // 0: ordinary eyes with pupils
};

// Built on the first call and shared afterwards, so the returned reference stays valid. Rows are
// filled by position and must follow the field order of ZombieLook. The id becomes part of the
// sprite names.
const std::vector<ZombieLook>& Looks() {
  static const std::vector<ZombieLook> looks = {
      {"Z1", 0x8BC34A, 0x5C6BC0, 0x6D4C41, 0.88f, 1.0f, 1.0f, -0.08f, Extra::None, 0},
      {"Z2", 0x9E9D24, 0x8D6E63, 0x5D4037, 0.95f, 1.0f, 1.0f, 0.0f, Extra::Crawl, 0},
      {"Z3", 0x558B2F, 0x424242, 0x37474F, 0.98f, 1.4f, 0.85f, -0.05f, Extra::Brute, 0},
      {"Z4", 0xC0CA33, 0xE53935, 0x263238, 0.86f, 0.8f, 0.95f, -0.3f, Extra::Runner, 0},
      {"Z5", 0xAED581, 0xBA68C8, 0x4E342E, 0.9f, 1.0f, 0.9f, 0.0f, Extra::Belly, 0},
      {"Z6", 0x7CB342, 0x795548, 0x3E2723, 0.86f, 1.15f, 0.95f, 0.0f, Extra::Hurl, 0},
      {"Z7", 0xEF5350, 0x4A148C, 0x311B92, 0.6f, 0.9f, 1.15f, -0.15f, Extra::Horns, 0xFFEB3B},
      {"Z8", 0x8BC34A, 0x607D8B, 0x455A64, 0.88f, 1.1f, 1.0f, -0.05f, Extra::Shield, 0},
      {"Z9", 0xB0BEC5, 0x00897B, 0x37474F, 0.88f, 0.95f, 1.05f, 0.05f, Extra::Scream, 0},
      {"Z10", 0x9CCC65, 0xF57C00, 0x1565C0, 0.88f, 1.05f, 1.0f, -0.05f, Extra::Miner, 0},
      {"Z11", 0x9575CD, 0x37474F, 0x212121, 0.9f, 1.05f, 1.0f, -0.1f, Extra::Chain, 0},
      {"Z12", 0xFF8A65, 0x3E2723, 0x212121, 0.86f, 1.0f, 1.0f, -0.08f, Extra::Flames, 0xFFC107},
      {"Z13", 0x81D4FA, 0x1565C0, 0x0D47A1, 0.88f, 1.0f, 1.0f, -0.05f, Extra::Icicles, 0xE1F5FE},
      {"Z14", 0x546E7A, 0x212121, 0x212121, 0.9f, 1.05f, 1.0f, -0.12f, Extra::Hood, 0xFF1744},
      {"Z15", 0x689F38, 0x78909C, 0x455A64, 0.98f, 1.35f, 0.9f, 0.0f, Extra::Armour, 0},
      {"Z16", 0x4CAF50, 0x6A1B9A, 0x311B92, 0.98f, 1.3f, 0.95f, 0.0f, Extra::Crown, 0xFF5252},
  };
  return looks;
}

const Color Ink = Hex(0x1B1F1A);

// Only the head's centre goes through p.Up; the features are placed relative to it in units of the
// radius, so a leaning body moves the head without tilting the face. Negative x is the front,
// because the figure faces left.
void DrawHead(Canvas& c, const Pose& p, const ZombieLook& z, Vec2 at, float r) {
  Color skin = Hex(z.skin);
  float s = p.Len(r);
  Vec2 h = p.Up(at);
  auto P = [&](float x, float y) { return Vec2{h.x + x * s, h.y + y * s}; };
  // The ellipse adds a jaw at the lower front. It passes through about (-0.72, 0.77), which is
  // 1.05 radii from the centre and so just outside the circle.
  Shape head = Union(Circle(h, s), Ellipse(P(-0.15f, 0.35f), 0.8f * s, 0.6f * s));
  c.FillOutlined(Circle(P(0.72f, 0.05f), 0.22f * s), Shade(skin, 0.85f), Ink, 0.08f * s);
  c.FillOutlined(head, VerticalGradient(h.y - s, Shade(skin, 1.1f), h.y + s, Shade(skin, 0.85f)), Ink, 0.08f * s);
  c.Fill(Circle(P(0.3f, 0.3f), 0.14f * s), WithAlpha(Shade(skin, 0.7f), 0.7f));
  // Three tufts of hair, left out for the features that later put a hood or helmet on the head.
  if (z.extra != Extra::Hood && z.extra != Extra::Armour && z.extra != Extra::Miner)
    for (int k = 0; k < 3; ++k)
      c.Fill(Capsule(P(-0.2f + 0.25f * static_cast<float>(k), -0.85f), P(-0.3f + 0.3f * static_cast<float>(k), -1.15f),
                     0.07f * s),
             Ink);
  // Eyes: the front one larger, looking ahead (to the left).
  Vec2 e1 = P(-0.42f, -0.1f), e2 = P(0.1f, -0.15f);
  // Zero means no glow, so pure black cannot be used as a glow colour. Each glowing eye gets a
  // larger, mostly transparent circle first, as a halo beneath the solid eye.
  if (z.eyeGlow) {
    Color g = Hex(z.eyeGlow);
    c.Fill(Circle(e1, 0.36f * s), WithAlpha(g, 0.3f));
    c.Fill(Circle(e2, 0.3f * s), WithAlpha(g, 0.3f));
    c.FillOutlined(Ellipse(e1, 0.22f * s, 0.16f * s), g, Ink, 0.06f * s);
    c.FillOutlined(Ellipse(e2, 0.18f * s, 0.13f * s), g, Ink, 0.06f * s);
  } else {
    c.FillOutlined(Circle(e1, 0.26f * s), Hex(0xFFFDE7), Ink, 0.07f * s);
    c.FillOutlined(Circle(e2, 0.2f * s), Hex(0xFFFDE7), Ink, 0.07f * s);
    // The pupils sit slightly left of and below the eye centres, at -0.52 against -0.42 for the
    // front eye, which turns the gaze towards the hero.
    c.Fill(Circle(P(-0.52f, -0.06f), 0.1f * s), Hex(0xB71C1C));
    c.Fill(Circle(P(0.03f, -0.12f), 0.08f * s), Hex(0xB71C1C));
    c.Fill(Capsule(P(-0.7f, -0.45f), P(-0.2f, -0.38f), 0.06f * s), Ink);
  }
  // Mouth.
  Vec2 m = P(-0.38f, 0.5f);
  // There are three mouths: wide open for the screamer, two fangs for Horns, Crown and Hood, and a
  // row of square teeth for the others.
  if (z.extra == Extra::Scream) {
    c.FillOutlined(Ellipse(m, 0.26f * s, 0.34f * s), Hex(0x3E0D0D), Ink, 0.06f * s);
    c.Fill(Ellipse(P(-0.38f, 0.68f), 0.14f * s, 0.1f * s), Hex(0xE57373));
  } else if (z.extra == Extra::Horns || z.extra == Extra::Crown || z.extra == Extra::Hood) {
    c.FillOutlined(RoundRect(m, {0.3f * s, 0.1f * s}, 0.08f * s), Hex(0x3E0D0D), Ink, 0.05f * s);
    c.Fill(Polygon({P(-0.6f, 0.42f), P(-0.48f, 0.42f), P(-0.54f, 0.64f)}), Hex(0xFFFFFF));
    c.Fill(Polygon({P(-0.28f, 0.42f), P(-0.16f, 0.42f), P(-0.22f, 0.64f)}), Hex(0xFFFFFF));
  } else {
    c.FillOutlined(RoundRect(m, {0.3f * s, 0.12f * s}, 0.06f * s), Hex(0x3E0D0D), Ink, 0.05f * s);
    // The teeth start at -0.6 in steps of 0.15 and are 0.1 wide, so a dark gap of 0.05 stays
    // between them.
    for (int k = 0; k < 4; ++k) {
      float x = -0.6f + 0.15f * static_cast<float>(k);
      c.Fill(RoundRect(P(x, 0.45f), {0.05f * s, 0.05f * s}, 0.01f * s), Hex(0xFFF9C4));
    }
  }
  // Stitches on the cheek.
  c.Fill(Capsule(P(0.15f, 0.25f), P(0.45f, 0.45f), 0.035f * s), Ink);
  c.Fill(Capsule(P(0.23f, 0.42f), P(0.35f, 0.26f), 0.03f * s), Ink);
}

void DrawStanding(Canvas& c, const ZombieLook& z, const Pose& p) {
  Color skin = Hex(z.skin), shirt = Hex(z.shirt), pants = Hex(z.pants);
  float w = z.width;
  float line = p.Len(4);
  Vec2 head{118, 70};
  float headR = 36 * z.head;

  if (z.extra == Extra::Crown) {  // a royal cape behind the body
    c.FillOutlined(p.Up(Polygon({{150, 96}, {112, 96}, {92, 232}, {178, 232}})), Hex(0xB71C1C), Ink, line);
  }
  if (z.extra == Extra::Hood) {  // a long cloak behind the body
    c.FillOutlined(p.Up(Polygon({{152, 92}, {100, 92}, {84, 232}, {170, 232}})), Hex(0x263238), Ink, line);
  }
  bool hurl = z.extra == Extra::Hurl;
  // Back arm.
  if (hurl) {
    c.FillOutlined(p.Up(Capsule({140, 108}, {128, 40}, 9)), Shade(skin, 0.85f), Ink, line);
  } else {
    c.FillOutlined(p.Up(Capsule({140, 108}, {74, 114}, 9)), Shade(skin, 0.85f), Ink, line);
    c.Fill(p.Up(Capsule({140, 108}, {120, 110}, 11)), Shade(shirt, 0.8f));
  }
  // Legs and shoes.
  float legW = z.extra == Extra::Brute || z.extra == Extra::Armour ? 15 : 11;
  // The far leg comes first in a darker shade. The near leg is one unit thicker and overlaps it,
  // which gives the legs depth.
  c.FillOutlined(p.Low(Capsule({138, 172}, {144, 226}, legW)), Shade(pants, 0.8f), Ink, line);
  c.FillOutlined(p.Low(Ellipse({136, 232}, 16, 8)), Hex(0x3E2723), Ink, line);
  c.FillOutlined(p.Low(Capsule({120, 172}, {112, 226}, legW + 1)), pants, Ink, line);
  c.FillOutlined(p.Low(Ellipse({104, 232}, 17, 8)), Hex(0x4E342E), Ink, line);
  c.Fill(p.Low(Ellipse({120, 214}, 5, 4)), WithAlpha(skin, 0.9f));
  // Torso with a torn hem.
  Shape torso = RoundRect({128, 136}, {32 * w, 40}, 14);
  // The belly spans x = 72 to 168 against 96 to 160 for a torso of width 1, so it bulges 24 to the
  // front and only 8 to the back.
  if (z.extra == Extra::Belly) torso = Union(torso, Ellipse({120, 148}, 48, 38));
  // Heavy builds get broad shoulders. With a width of 1.4 they reach 52.4 to either side, against
  // 44.8 for the torso.
  if (z.extra == Extra::Brute || z.extra == Extra::Armour || z.extra == Extra::Crown)
    torso = Union(torso, Ellipse({128, 108}, 44 * w * 0.85f, 18));
  // The hem is a zigzag of seven points from left to right, at rows 170 and 184 in turn. The torso
  // painted later ends at row 176, so only the three lower points stick out.
  std::vector<Vec2> hem;
  float left = 128 - 32 * w, right = 128 + 32 * w;
  for (int k = 0; k <= 6; ++k) {
    float x = left + (right - left) * static_cast<float>(k) / 6;
    hem.push_back({x, k % 2 == 0 ? 170.0f : 184.0f});
  }
  // These two corners close the polygon along the top. The right one must come first, because the
  // zigzag ends on the right and the edges would cross otherwise.
  hem.push_back({right, 160});
  hem.push_back({left, 160});
  // The ink copy, grown by the line width, acts as the outline and has to lie under the
  // shirt-coloured one.
  c.Fill(p.Up(Grow(Polygon(hem), line)), Ink);
  c.Fill(p.Up(Polygon(hem)), shirt);
  // Gradient stops are canvas rows, so the torso's limits 96 and 176 are passed through p.Up
  // first. Otherwise the shading would not follow the scaled body.
  c.FillOutlined(p.Up(torso),
                 VerticalGradient(p.Up(Vec2{0, 96}).y, Shade(shirt, 1.15f), p.Up(Vec2{0, 176}).y, Shade(shirt, 0.8f)),
                 Ink, line);
  c.Fill(p.Up(Ellipse({140, 150}, 8, 6)), skin);
  c.Fill(p.Up(Capsule({112, 124}, {128, 140}, 2.5f)), WithAlpha(Shade(shirt, 0.6f), 0.8f));
  if (z.extra == Extra::Brute) c.Fill(p.Up(Ellipse({128, 128}, 30, 18)), WithAlpha(skin, 0.9f));
  if (z.extra == Extra::Armour) {
    c.FillOutlined(p.Up(RoundRect({128, 138}, {34, 30}, 8)), Hex(0x90A4AE), Ink, line);
    c.FillOutlined(p.Up(Ellipse({96, 104}, 22, 14)), Hex(0xB0BEC5), Ink, line);
    c.FillOutlined(p.Up(Ellipse({158, 104}, 22, 14)), Hex(0xB0BEC5), Ink, line);
    for (float x : {110.0f, 146.0f}) c.Fill(p.Up(Circle({x, 128}, 3.5f)), Hex(0x455A64));
  }
  // A hurler holds its arm up behind its head, with the small zombie it is about to throw.
  Vec2 hand = hurl ? Vec2{96, 40} : Vec2{56, 122};
  if (hurl) {
    c.FillOutlined(p.Up(Capsule({116, 112}, hand, 10)), skin, Ink, line);
    // The small zombie repeats the skin and eye colours of row Z7 as literals, so a change to that
    // row has to be copied here. It is drawn before the head, which covers its lower edge.
    c.FillOutlined(p.Up(Circle({112, 24}, 20)), Hex(0xEF5350), Ink, line);
    c.Fill(p.Up(Circle({104, 20}, 4)), Hex(0xFFEB3B));
    c.Fill(p.Up(Circle({118, 20}, 4)), Hex(0xFFEB3B));
    c.Fill(p.Up(Polygon({{98, 10}, {104, 2}, {106, 12}})), Hex(0xFFF8E1));
    c.Fill(p.Up(Polygon({{120, 12}, {124, 2}, {128, 12}})), Hex(0xFFF8E1));
  }
  // Neck and head.
  c.FillOutlined(p.Up(Capsule({124, 104}, {122, 94}, 10)), Shade(skin, 0.85f), Ink, line);
  DrawHead(c, p, z, head, headR);
  // Front arm.
  if (!hurl) {
    // This arm is painted after the torso and the head so that it passes in front of them. The
    // sleeve is thicker than the arm, 12 against 10, and covers its upper part.
    c.FillOutlined(p.Up(Capsule({118, 112}, hand, 10)), skin, Ink, line);
    c.Fill(p.Up(Capsule({118, 112}, {96, 114}, 12)), shirt);
  }
  c.FillOutlined(p.Up(Circle(hand, 11)), skin, Ink, line);

  // Adds what must lie on top of the finished figure. Crown and Hood also have a cloak painted at
  // the very start, so each of these is split between the two ends of the function.
  switch (z.extra) {
    case Extra::Horns:
      for (float dx : {-18.0f, 14.0f}) {
        // The horns' distance from the head's centre grows with the head size, so they stay on the
        // skull. With a head of 1.15 the front one stands at 118 - 18 * 1.15 = 97.3. The tips bend
        // outwards on both sides.
        Vec2 b{head.x + dx * z.head, head.y - 30 * z.head};
        c.FillOutlined(p.Up(Polygon({b + Vec2{-7, 4}, b + Vec2{7, 4}, b + Vec2{dx > 0 ? 8.0f : -6.0f, -22}})),
                       Hex(0xFFF3E0), Ink, line);
      }
      c.FillOutlined(p.Up(Capsule({150, 170}, {176, 150}, 4)), Hex(0xEF5350), Ink, line * 0.8f);
      c.FillOutlined(p.Up(Polygon({{172, 140}, {186, 148}, {174, 156}})), Hex(0xEF5350), Ink, line * 0.8f);
      break;
    case Extra::Shield: {
      // The shield covers x = 34 to 86 and rows 88 to 192, so it hides the hand at (56, 122) and
      // seems to be held in front. Its gradient uses the same two rows.
      Shape shield = RoundRect({60, 140}, {26, 52}, 12);
      c.FillOutlined(p.Up(shield),
                     VerticalGradient(p.Up(Vec2{0, 88}).y, Hex(0xCFD8DC), p.Up(Vec2{0, 192}).y, Hex(0x607D8B)), Ink,
                     line);
      // Taking the smaller rectangle away from the larger leaves a frame 4 units wide.
      c.FillOutlined(p.Up(Subtract(RoundRect({60, 140}, {18, 44}, 8), RoundRect({60, 140}, {14, 40}, 6))),
                     Hex(0x90A4AE), Ink, 1);
      for (float y : {100.0f, 180.0f}) c.Fill(p.Up(Circle({60, y}, 4)), Hex(0x455A64));
      c.FillOutlined(p.Up(Star({60, 140}, 5, 14, 6)), Hex(0xFFC107), Ink, 2);
      break;
    }
    case Extra::Scream:
      // The arcs are centred near the mouth, at (88, 88), and on the angle -Pi / 2, so the sound
      // waves spread to the left.
      for (float r : {22.0f, 36.0f, 50.0f})
        c.Fill(p.Up(Arc({head.x - 30, head.y + 18}, r, -Pi / 2 - 0.6f, -Pi / 2 + 0.6f, 5)), Color{1, 1, 1, 0.85f});
      break;
    case Extra::Miner: {
      Vec2 top{head.x, head.y - 6};
      // The rectangle ends at top.y and cuts the circle into a dome; the brim drawn next covers
      // the cut.
      c.FillOutlined(p.Up(Intersect(Circle(top, 40), RoundRect({top.x, top.y - 24}, {44, 24}, 0))), Hex(0xFDD835), Ink,
                     line);
      c.FillOutlined(p.Up(RoundRect({top.x - 2, top.y + 2}, {46, 5}, 3)), Hex(0xF9A825), Ink, line);
      // The beam is a transparent triangle that widens to the left, from its point at the lamp to
      // a height of 58. The lamp follows and hides the point.
      c.Fill(p.Up(Polygon({{top.x - 44, top.y - 22}, {top.x - 118, top.y - 48}, {top.x - 118, top.y + 10}})),
             Color{1, 1, 0.7f, 0.35f});
      c.FillOutlined(p.Up(Circle({top.x - 38, top.y - 22}, 9)), Hex(0xFFFDE7), Ink, line);
      break;
    }
    case Extra::Chain: {
      Vec2 a = hand;
      // The links hang from the hand in steps of 5 left and 17 down, from (52, 138) to (32, 206).
      // Rings alternate with narrow links seen from the side. Their half heights, 11 and 10, add
      // up to more than the step, so neighbours overlap.
      for (int k = 0; k < 5; ++k) {
        Vec2 q{a.x - 4 - static_cast<float>(k) * 5, a.y + 16 + static_cast<float>(k) * 17};
        Shape link = k % 2 == 0 ? Subtract(RoundRect(q, {7, 11}, 7), RoundRect(q, {2.5f, 6}, 2.5f))
                                : RoundRect(q, {2.5f, 10}, 2.5f);
        c.FillOutlined(p.Up(link), Hex(0xB0BEC5), Ink, line * 0.7f);
      }
      break;
    }
    case Extra::Flames:
      // DrawFlame takes canvas coordinates, so the position goes through p.Up and the size through
      // p.Len before the call.
      DrawFlame(c, p.Up(Vec2{head.x + 4, head.y - 50}), p.Len(56));
      DrawFlame(c, p.Up(Vec2{150, 98}), p.Len(28));
      break;
    case Extra::Icicles: {
      Color ice = Hex(0xE1F5FE);
      // Each point is the middle of an icicle's upper edge; the spike is 10 wide there and hangs
      // down 18.
      for (Vec2 b : {Vec2{90, 128}, Vec2{76, 130}, Vec2{104, 96}, Vec2{118, 180}, Vec2{140, 182}})
        c.FillOutlined(p.Up(Polygon({b + Vec2{-5, 0}, b + Vec2{5, 0}, b + Vec2{0, 18}})), ice, Hex(0x4FC3F7), 2);
      c.Fill(p.Up(Ellipse({head.x + 6, head.y - 30}, 26, 9)), WithAlpha(ice, 0.9f));
      break;
    }
    case Extra::Hood: {
      // The opening is cut 18 further forward than the hood's centre, which leaves the face
      // visible and the cloth thicker at the back.
      Shape hood = Subtract(Circle({head.x + 4, head.y - 4}, headR + 12),
                            Ellipse({head.x - 14, head.y + 8}, headR * 0.8f, headR * 0.85f));
      c.FillOutlined(p.Up(hood), Hex(0x37474F), Ink, line);
      break;
    }
    case Extra::Armour: {
      Vec2 top{head.x, head.y - 4};
      // For the armoured zombie the head radius is 32.4, so the helmet reaches down to row 86.4
      // and covers the eyes. The dark slit drawn after it takes their place.
      Shape helmet = Intersect(Circle(top, headR + 6), RoundRect({top.x, top.y - 12}, {headR + 8, headR}, 0));
      c.FillOutlined(p.Up(helmet), VerticalGradient(p.Up(top).y - 40, Hex(0xCFD8DC), p.Up(top).y, Hex(0x78909C)), Ink,
                     line);
      c.Fill(p.Up(RoundRect({top.x - 14, top.y - 4}, {20, 3.5f}, 2)), Ink);
      c.Fill(p.Up(Capsule({top.x, top.y - 40}, {top.x + 4, top.y - 54}, 4)), Hex(0xE53935));
      break;
    }
    case Extra::Crown: {
      // The crown's base follows the head radius. For Z16 it is 0.8 * 34.2 = 27.4 above the head's
      // centre. The points run along the bottom first, then back over the three peaks.
      Vec2 b{head.x, head.y - headR * 0.8f};
      Shape crown = Polygon({b + Vec2{-26, 6}, b + Vec2{26, 6}, b + Vec2{30, -24}, b + Vec2{14, -8}, b + Vec2{0, -30},
                             b + Vec2{-14, -8}, b + Vec2{-30, -24}});
      c.FillOutlined(p.Up(crown), VerticalGradient(p.Up(b).y - 30, Hex(0xFFF176), p.Up(b).y + 6, Hex(0xF9A825)), Ink,
                     line);
      c.Fill(p.Up(Circle(b + Vec2{0, -6}, 5)), Hex(0xE53935));
      c.Fill(p.Up(Circle(b + Vec2{-16, -2}, 3.5f)), Hex(0x42A5F5));
      c.Fill(p.Up(Circle(b + Vec2{16, -2}, 3.5f)), Hex(0x66BB6A));
      break;
    }
    case Extra::Runner:
      // The speed lines skip the Pose and stay at fixed canvas positions behind the runner,
      // whatever its scale or lean.
      for (float y : {150.0f, 170.0f, 190.0f}) c.Fill(Capsule({196, y}, {236, y}, 3), Color{1, 1, 1, 0.7f});
      c.Fill(p.Up(RoundRect({128, 122}, {32 * w, 4}, 2)), Hex(0xFFFFFF));
      break;
    // Brute, Belly and Hurl end here because their features are already part of the body drawn
    // above.
    default: break;
  }
}

// Lying figure with its head to the left. Only skin, shirt and the head's own settings come from
// the row; the head radius is fixed at 34 and the trouser colour is a literal, so width, head and
// pants have no effect here.
void DrawCrawler(Canvas& c, const ZombieLook& z, const Pose& p) {
  Color skin = Hex(z.skin), shirt = Hex(z.shirt);
  float line = p.Len(4);
  c.FillOutlined(p.Low(Capsule({140, 206}, {84, 238}, 9)), Shade(skin, 0.85f), Ink, line);
  c.FillOutlined(p.Low(RoundRect({166, 208}, {54, 24}, 20)),
                 VerticalGradient(184, Shade(shirt, 1.1f), 232, Shade(shirt, 0.8f)), Ink, line);
  c.FillOutlined(p.Low(Capsule({214, 214}, {236, 226}, 12)), Hex(0x5D4037), Ink, line);
  c.Fill(p.Low(Ellipse({176, 214}, 8, 5)), skin);
  Pose headPose = p;
  DrawHead(c, headPose, z, {96, 190}, 34);
  // The near arm follows the head so that it reaches out in front of it; the far arm was painted
  // first of all.
  c.FillOutlined(p.Low(Capsule({130, 212}, {54, 236}, 10)), skin, Ink, line);
  c.FillOutlined(p.Low(Circle({52, 234}, 10)), skin, Ink, line);
}

// Draws onto whatever canvas it is given, so the full picture and the portrait come from the same
// code and cannot drift apart.
void DrawZombie(Canvas& c, const ZombieLook& z) {
  Pose pose;
  pose.scale = z.scale;
  pose.lean = z.lean;
  if (z.extra == Extra::Crawl) DrawCrawler(c, z, pose);
  else DrawStanding(c, z, pose);
}

// Builds the same Pose as DrawZombie, so the portrait follows scale and lean; a change to one must
// be made in both. For standing figures the point is 8 above the head's centre at row 70, which
// leaves more room for horns and helmets.
Vec2 HeadCentre(const ZombieLook& z) {
  Pose pose;
  pose.scale = z.scale;
  pose.lean = z.lean;
  if (z.extra == Extra::Crawl) return pose.Low(Vec2{100, 190});
  return pose.Up(Vec2{118, 62});
}
}  // namespace

void DrawZombies(SpriteCatalog& catalog) {
  for (const ZombieLook& z : Looks()) {
    Canvas full(256, 256);
    DrawZombie(full, z);
    std::string name = std::string("Zombies/") + z.id;
    catalog.Add(name, full, CharacterSprite());
    catalog.Alias(std::string("Almanac/Zombies/") + z.id, name);
    // The almanac slider shows the head only, at icon size.
    float span = 120 * z.scale;
    // The window's side is 120 times the figure's scale, so heads come out at a similar size. For
    // a scale of 0.6 it is 72 pixels, enlarged by 96 / 72 = 1.33; for 0.88 it is 105.6, reduced to
    // 0.91.
    Vec2 h = HeadCentre(z);
    // The last argument is the window's upper left corner, half a side from the head's centre. The
    // zombie is drawn again at this magnification instead of being resampled from the full
    // picture.
    Canvas small(96, 96, 96.0f / span, {h.x - span / 2, h.y - span / 2});
    DrawZombie(small, z);
    catalog.Add(std::string("Almanac/Zombies/") + z.id + "_small", small, UiSprite());
  }
}

}  // namespace Art
