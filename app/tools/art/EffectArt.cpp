// Effect pictures: pop bursts per colour, the flying rocket and canon halves, hero projectiles and
// beams, zombie status marks, blood, and the shards of breaking blockers and obstacles.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/tools/art/Art.h"

namespace Art {
namespace {
const Color Ink = Hex(0x1A1C26);
// Centre of a 128 x 128 canvas; the smaller canvases below spell out their own centres.
const Vec2 Mid{64, 64};

// Returns a fresh copy of the settings, so a caller may alter its own, as the laser beam does with
// the border.
SpriteSettings Effect() { return BoardSprite(); }

// Makes one burst per board colour, named after that colour, and then a single spark that all
// colours share.
void DrawBursts(SpriteCatalog& catalog) {
  for (const BoardColor& bc : BoardColors()) {
    Canvas c(128, 128);
    c.Fill(Circle(Mid, 50), RadialGradient(Mid, 50, WithAlpha(Shade(bc.base, 1.6f), 0.9f), WithAlpha(bc.base, 0)));
    // Eight petals stand 45 degrees apart, the first turned 0.2 radians clockwise from straight
    // up.
    for (int k = 0; k < 8; ++k) {
      float a = static_cast<float>(k) * Pi / 4 + 0.2f;
      // Each petal turns about its own centre by the same angle that placed it, so its long
      // half-axis (12) points outwards. It reaches 44 + 12 = 56 of the 64 units to the canvas
      // edge, which leaves room for the outline.
      c.FillOutlined(Rotate(Ellipse(Polar(Mid, 44, a), 5, 12), Polar(Mid, 44, a), a), Shade(bc.base, 1.3f),
                     OutlineOf(bc.base), 2);
    }
    catalog.Add(std::string("Effects/Pop_") + bc.name, c, Effect());
  }
  Canvas spark(64, 64);
  spark.Fill(Circle({32, 32}, 30), RadialGradient({32, 32}, 30, Color{1, 1, 0.9f, 1}, Color{1, 1, 0.6f, 0}));
  spark.Fill(Star({32, 32}, 4, 28, 5), Color{1, 1, 1, 0.9f});
  catalog.Add("Effects/Spark", spark, Effect());
}

void DrawProjectiles(SpriteCatalog& catalog) {
  Canvas half(128, 64);
  // The trail's alpha grows with x, from 0 at the tail to 0.8 at x = 90 (0.4 at x = 45). The clamp
  // holds that range for samples past either end.
  half.Fill(Polygon({{0, 24}, {90, 18}, {90, 46}, {0, 40}}), [](Vec2 p) {
    return Color{1, 0.6f, 0.2f, std::clamp(p.x / 90, 0.0f, 1.0f) * 0.8f};
  });
  // Drawn after the trail so that it covers the trail's bright end.
  DrawRocket(half, {100, 32}, 52, Pi / 2, Hex(0xF5F5F5), Hex(0xE53935));
  catalog.Add("Effects/RocketHalf", half, Effect());

  Canvas blast(128, 64);
  blast.Fill(Polygon({{0, 26}, {80, 16}, {80, 48}, {0, 38}}), [](Vec2 p) {
    return Color{0.8f, 0.8f, 0.8f, std::clamp(p.x / 80, 0.0f, 1.0f) * 0.7f};
  });
  // The gradient's centre sits 6 units up and left of the ball's, which puts the highlight there.
  // Its radius of 30 nearly spans the ball, whose farthest point is 8.5 + 22 = 30.5 away.
  blast.FillOutlined(Circle({96, 32}, 22), RadialGradient({90, 26}, 30, Hex(0x78808C), Hex(0x1C1F24)), Ink, 3);
  catalog.Add("Effects/CanonBlast", blast, Effect());

  Canvas bullet(64, 32);
  bullet.Fill(Capsule({4, 16}, {40, 16}, 5), Color{1, 0.9f, 0.5f, 0.5f});
  // Case and tip are joined before outlining, so no ink line runs between them.
  bullet.FillOutlined(Union(RoundRect({42, 16}, {10, 6}, 2), Ellipse({52, 16}, 9, 6)), Hex(0xF2B632), Ink, 2);
  catalog.Add("Effects/Bullet", bullet, Effect());

  Canvas big(128, 64);
  big.Fill(Capsule({6, 32}, {80, 32}, 12), Color{1, 0.9f, 0.5f, 0.5f});
  DrawCartridge(big, {92, 32}, 60, Pi / 2);
  catalog.Add("Effects/BigBullet", big, Effect());

  Canvas bomb(128, 128);
  DrawBomb(bomb, {60, 72}, 40);
  catalog.Add("Effects/Bomb", bomb, Effect());

  Canvas boom(128, 128);
  // Painted from large to small. The inner star has another point count and a turn of 0.3, which
  // keeps its points from lining up with those of the outer one.
  boom.Fill(Star(Mid, 12, 62, 38), Hex(0xFF7043));
  boom.Fill(Star(Mid, 10, 44, 28, 0.3f), Hex(0xFFCA28));
  boom.Fill(Circle(Mid, 20), Hex(0xFFF9C4));
  catalog.Add("Effects/Explosion", boom, Effect());

  Canvas push(128, 128);
  // The angles centre on Pi / 2, so the arcs bulge to the right. Radii step by 16 and the strokes
  // are 9 thick, leaving gaps of 7.
  for (float r : {24.0f, 40.0f, 56.0f})
    push.Fill(Arc({20, 64}, r, Pi * 0.2f, Pi * 0.8f, 9), Color{0.6f, 0.85f, 1, 0.9f});
  catalog.Add("Effects/Push", push, Effect());

  Canvas shield(128, 128);
  // The centre stays almost clear at alpha 0.1 so that what lies behind remains visible. The ring
  // drawn next covers radii 56 to 60 and ends flush with this disc.
  shield.Fill(Circle(Mid, 60), RadialGradient(Mid, 60, Color{0.5f, 0.8f, 1, 0.1f}, Color{0.5f, 0.8f, 1, 0.55f}));
  shield.Fill(Ring(Mid, 58, 4), Color{0.8f, 0.95f, 1, 0.9f});
  catalog.Add("Effects/Shield", shield, Effect());

  Canvas beam(64, 32);
  // Colour depends on y alone, so all columns match. At y = 22, d is 0.5 and d * d is 0.25: a
  // quarter of the way from opaque white to clear green.
  beam.Fill(RoundRect({32, 16}, {32, 12}, 0), [](Vec2 p) {
    float d = std::fabs(p.y - 16) / 12;
    return Mix(Color{1, 1, 1, 1}, Color{0.4f, 1, 0.3f, 0.0f}, std::clamp(d * d, 0.0f, 1.0f));
  });
  SpriteSettings beamSettings = Effect();
  beamSettings.border = {8, 0, 8, 0};
  catalog.Add("Effects/LaserBeam", beam, beamSettings);

  Canvas source(64, 64);
  source.Fill(Circle({32, 32}, 30), RadialGradient({32, 32}, 30, Color{1, 1, 1, 1}, Color{0.4f, 1, 0.3f, 0}));
  catalog.Add("Effects/LaserSource", source, Effect());

  Canvas heal(64, 64);
  heal.FillOutlined(Union(RoundRect({32, 32}, {8, 24}, 3), RoundRect({32, 32}, {24, 8}, 3)), Hex(0x76FF03),
                    Hex(0x1B5E20), 3);
  catalog.Add("Effects/Heal", heal, Effect());
}

void DrawStatus(SpriteCatalog& catalog) {
  Canvas stun(128, 64);
  stun.Fill(Ellipse({64, 36}, 50, 14), Color{1, 1, 1, 0});
  // The middle star is raised: the centres are (30, 36), (64, 26) and (98, 36).
  for (int k = 0; k < 3; ++k) DrawStar(stun, {30 + static_cast<float>(k) * 34, 32 + (k == 1 ? -6.0f : 4.0f)}, 14, true);
  catalog.Add("Effects/Stun", stun, Effect());

  Canvas frozen(128, 128);
  frozen.Fill(RoundRect(Mid, {54, 60}, 16), Color{0.6f, 0.88f, 1, 0.5f});
  // Subtracting a block inset by 6 on each side leaves just a rim, so the half-clear body filled
  // before still shows inside it.
  frozen.Fill(Subtract(RoundRect(Mid, {54, 60}, 16), RoundRect(Mid, {48, 54}, 12)), Color{0.9f, 0.98f, 1, 0.9f});
  frozen.Fill(Capsule({30, 40}, {50, 18}, 3), Color{1, 1, 1, 0.7f});
  DrawSnowflake(frozen, {94, 26}, 16, Hex(0xE1F5FE));
  catalog.Add("Effects/Frozen", frozen, Effect());

  Canvas fire(128, 128);
  DrawFlame(fire, {44, 78}, 70);
  DrawFlame(fire, {84, 70}, 90);
  catalog.Add("Effects/Fire", fire, Effect());

  Canvas shock(128, 128);
  DrawBolt(shock, {44, 60}, 80, Hex(0xFFF176));
  DrawBolt(shock, {88, 70}, 64, Hex(0x80D8FF));
  catalog.Add("Effects/Shock", shock, Effect());

  Canvas blood(128, 64);
  // The drops overlap the pool, so all are merged into one shape first; filled one by one at alpha
  // 0.85, the overlaps would come out denser.
  Shape splat = Union(Ellipse({64, 36}, 48, 16), Union(Circle({22, 28}, 7), Circle({108, 40}, 6)));
  splat = Union(splat, Union(Circle({90, 20}, 5), Circle({40, 52}, 5)));
  blood.Fill(splat, Hex(0x7B1010, 0.85f));
  blood.Fill(Ellipse({56, 32}, 20, 6), Hex(0xA11A1A, 0.8f));
  catalog.Add("Effects/Blood", blood, Effect());

  Canvas link(32, 32);
  link.FillOutlined(Subtract(RoundRect({16, 16}, {12, 7}, 7), RoundRect({16, 16}, {7, 2.5f}, 2.5f)), Hex(0xB0BEC5), Ink,
                    2);
  catalog.Add("Effects/ChainLink", link, Effect());
}

// Draws the same six pieces for each material; name becomes the sprite's suffix, and only colour
// and alpha vary.
void Shards(SpriteCatalog& catalog, const std::string& name, Color color, float alpha) {
  Canvas c(128, 128);
  // Each row holds the x, y and turn in radians of one piece. Centres are at least 37 units apart
  // and a piece reaches under 16 from its centre, so the pieces stay separate.
  const float pieces[6][3] = {{30, 34, 0.3f},  {92, 30, -0.5f}, {100, 90, 0.9f},
                              {28, 96, -1.1f}, {64, 60, 0.0f},  {64, 108, 1.6f}};
  for (const auto& p : pieces) {
    Vec2 at{p[0], p[1]};
    // The corners are laid out around the piece's own centre and turned about it, so changing the
    // angle never shifts the piece.
    Shape shard =
        Rotate(Polygon({at + Vec2{-12, -8}, at + Vec2{10, -12}, at + Vec2{14, 6}, at + Vec2{-4, 12}}), at, p[2]);
    // Fill and outline take the same alpha, otherwise a see-through material would get a solid
    // rim.
    c.FillOutlined(shard, WithAlpha(color, alpha), WithAlpha(OutlineOf(color), alpha), 2.5f);
  }
  catalog.Add("Effects/Shards_" + name, c, Effect());
}
}  // namespace

void DrawEffects(SpriteCatalog& catalog) {
  DrawBursts(catalog);
  DrawProjectiles(catalog);
  DrawStatus(catalog);
  Shards(catalog, "Stone", Hex(0x8A9099), 1);
  Shards(catalog, "WhiteRock", Hex(0xEFEAE0), 1);
  Shards(catalog, "Ice", Hex(0xB3E5FC), 0.85f);
  Shards(catalog, "Bubble", Hex(0xE1F5FE), 0.7f);
  Shards(catalog, "Grass", Hex(0x7CB342), 1);
  Shards(catalog, "Slime", Hex(0x9CCC3C), 0.9f);
  Shards(catalog, "Wood", Hex(0x8D6E63), 1);
}

}  // namespace Art
