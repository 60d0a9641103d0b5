// Board tiles and frames, the arena backgrounds behind the battle, and the map pages.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/tools/art/Art.h"
#include "app/tools/art/Glyphs.h"

namespace Art {
namespace {
// A fixed pseudo-random sequence, so that every run places the scenery props in the same spots.
class Dice {
 public:
  // Unsigned arithmetic wraps around, and the multiplication spreads neighbouring seeds such as 1
  // and 2 far apart, so pictures with consecutive numbers do not get similar sequences.
  explicit Dice(uint32_t seed) : _state(seed * 2654435761u + 12345u) {}
  // A value in [lo, hi).
  float Range(float lo, float hi) {
    // Each call advances the state once. Adding or removing a call therefore changes the values
    // that later calls on the same Dice return.
    _state = _state * 1664525u + 1013904223u;
    // The shift keeps the upper 24 bits, a whole number up to 16777215 that a float holds exactly.
    // Divided by 16777216 it gives a fraction from 0 to just below 1.
    return lo + (hi - lo) * static_cast<float>(_state >> 8) / 16777216.0f;
  }

 private:
  uint32_t _state;
};

void DrawTiles(SpriteCatalog& catalog) {
  Canvas light(128, 128), dark(128, 128), empty(128, 128);
  light.Fill(RoundRect({64, 64}, {62, 62}, 14), Color{0.27f, 0.33f, 0.55f, 0.88f});
  // The inner rectangle is smaller and sits 2 lower, so the pale rim is 6 thick at the top, 4 at
  // the sides and 2 at the bottom, as if lit from above.
  light.Fill(Subtract(RoundRect({64, 64}, {62, 62}, 14), RoundRect({64, 66}, {58, 58}, 12)), Color{1, 1, 1, 0.12f});
  dark.Fill(RoundRect({64, 64}, {62, 62}, 14), Color{0.2f, 0.25f, 0.43f, 0.88f});
  dark.Fill(Subtract(RoundRect({64, 64}, {62, 62}, 14), RoundRect({64, 66}, {58, 58}, 12)), Color{1, 1, 1, 0.1f});
  catalog.Add("Board/Slot_Light", light, BoardSprite());
  catalog.Add("Board/Slot_Dark", dark, BoardSprite());
  // The picture of a cell that starts without a piece: a dashed outline.
  Color dash = Hex(0xCFD8DC);
  // The dash centres are 22, 43, 64, 85 and 106, symmetric about the middle of the 128 canvas, so
  // the same t serves all four sides.
  for (int k = 0; k < 5; ++k) {
    float t = 22 + static_cast<float>(k) * 21;
    empty.Fill(Capsule({t - 6, 12}, {t + 6, 12}, 4), dash);
    empty.Fill(Capsule({t - 6, 116}, {t + 6, 116}, 4), dash);
    empty.Fill(Capsule({12, t - 6}, {12, t + 6}, 4), dash);
    empty.Fill(Capsule({116, t - 6}, {116, t + 6}, 4), dash);
  }
  catalog.Add("Board/Slot_Empty", empty, BoardSprite());
}

struct FrameTheme {
  uint32_t frame, inner;
};

void DrawGridBackgrounds(SpriteCatalog& catalog) {
  const FrameTheme themes[6] = {{0x8D6E63, 0x263238}, {0xA1543A, 0x2B2236}, {0x33691E, 0x1B2A20},
                                {0xD8A657, 0x3A2A1A}, {0x90CAF9, 0x1A2A40}, {0x6D1B1B, 0x1F0F0F}};
  std::vector<std::string> group;
  for (int k = 0; k < 6; ++k) {
    Canvas c(256, 256);
    Color frame = Hex(themes[k].frame);
    // The frame spans 6 to 250, and its outline of 5 brings it to 1 and 255, which still fits the
    // 256 canvas.
    c.FillOutlined(RoundRect({128, 128}, {122, 122}, 36),
                   VerticalGradient(0, Shade(frame, 1.2f), 256, Shade(frame, 0.75f)), OutlineOf(frame), 5);
    // The panel is laid over the painted frame, so its alpha of 0.82 lets some of the frame colour
    // through. It leaves an 18 wide border, since it starts at 24 and the frame at 6.
    c.Fill(RoundRect({128, 128}, {104, 104}, 24), WithAlpha(Hex(themes[k].inner), 0.82f));
    // The cut-out rectangle begins 6 lower than the panel and reaches past its bottom, which
    // leaves a shadow along the top edge and upper corners.
    c.Fill(Subtract(RoundRect({128, 128}, {104, 104}, 24), RoundRect({128, 132}, {104, 102}, 24)),
           Color{0, 0, 0, 0.35f});
    for (Vec2 p : {Vec2{26, 26}, Vec2{230, 26}, Vec2{26, 230}, Vec2{230, 230}})
      c.FillOutlined(Circle(p, 6), Shade(frame, 1.4f), OutlineOf(frame), 2);
    std::string name = "Board/GridBg_" + std::to_string(k);
    SpriteSettings s = UiSprite(48);
    s.pixelsPerUnit = 128;
    catalog.Add(name, c, s);
    group.push_back(name);
  }
  // The names are listed in drawing order, so the position in the group equals the number in the
  // name.
  catalog.Group("GridBgSprites", group);
}

enum class Prop { Trees, Fences, Tombstones, Houses, Buildings, Chimneys, Pines, DeadTrees, Cacti, Rocks, SnowPines };

// The colours and prop of one scene. DrawProp also takes hills for foliage and bare trees, and
// ground for house walls and rocks, so changing either recolours those props too.
struct ArenaTheme {
  uint32_t skyTop, skyBottom, hills, ground;
  Prop prop;
  bool night;
};

// The prop stands on groundY and grows upwards from there, with its offsets multiplied by s. x is
// its middle, except for a fence, where it is the first post. lit affects the window of a house.
void DrawProp(Canvas& c, Prop prop, float x, float groundY, float s, const ArenaTheme& t, bool lit) {
  Color dark = Shade(Hex(t.hills), 0.55f);
  switch (prop) {
    case Prop::Trees:
      c.Fill(RoundRect({x, groundY - 18 * s}, {4 * s, 18 * s}, 2), Hex(0x5D4037));
      c.Fill(Union(Circle({x, groundY - 44 * s}, 20 * s), Circle({x - 12 * s, groundY - 34 * s}, 14 * s)),
             Shade(Hex(t.hills), 0.8f));
      break;
    case Prop::Fences:
      // The posts stand at 0, 14, 28 and 42 times s from x. The rail runs from -5 to 47, so it
      // sticks out 2 beyond the outer posts.
      for (int k = 0; k < 4; ++k)
        c.Fill(RoundRect({x + k * 14 * s, groundY - 12 * s}, {3 * s, 12 * s}, 2), Hex(0xBCAAA4));
      c.Fill(RoundRect({x + 21 * s, groundY - 16 * s}, {26 * s, 2.5f * s}, 1), Hex(0xA1887F));
      break;
    case Prop::Tombstones:
      c.Fill(Union(RoundRect({x, groundY - 12 * s}, {10 * s, 12 * s}, 2), Circle({x, groundY - 22 * s}, 10 * s)),
             Hex(0x78909C));
      c.Fill(RoundRect({x, groundY - 16 * s}, {5 * s, 1.5f * s}, 1), Hex(0x455A64));
      c.Fill(RoundRect({x, groundY - 18 * s}, {1.5f * s, 6 * s}, 1), Hex(0x455A64));
      break;
    case Prop::Houses:
      c.Fill(RoundRect({x, groundY - 18 * s}, {20 * s, 18 * s}, 1), Shade(Hex(t.ground), 1.3f));
      c.Fill(Polygon({{x - 26 * s, groundY - 34 * s}, {x + 26 * s, groundY - 34 * s}, {x, groundY - 56 * s}}),
             Hex(0xA1453A));
      c.Fill(RoundRect({x - 8 * s, groundY - 20 * s}, {5 * s, 5 * s}, 1), lit ? Hex(0xFFE082) : Hex(0x455A64));
      break;
    case Prop::Buildings:
      c.Fill(RoundRect({x, groundY - 50 * s}, {18 * s, 50 * s}, 1), Hex(0x283046));
      // Windows where the sum of row, column and whole x divides by 3 stay dark: two of the six in
      // each column. At x = 30 the top left one is dark and its neighbour is lit. The pattern
      // follows from the position, so it takes no value from the dice.
      for (int r = 0; r < 6; ++r)
        for (int q = 0; q < 2; ++q)
          if ((r + q + static_cast<int>(x)) % 3 != 0)
            c.Fill(RoundRect({x - 7 * s + q * 14 * s, groundY - 88 * s + r * 14 * s}, {3 * s, 3.5f * s}, 1),
                   Hex(0xFFD54F));
      break;
    case Prop::Chimneys:
      c.Fill(RoundRect({x, groundY - 26 * s}, {26 * s, 26 * s}, 1), Hex(0x616161));
      c.Fill(RoundRect({x + 14 * s, groundY - 62 * s}, {5 * s, 20 * s}, 1), Hex(0x424242));
      c.Fill(Circle({x + 18 * s, groundY - 90 * s}, 9 * s), Color{0.9f, 0.9f, 0.9f, 0.6f});
      break;
    case Prop::Pines:
    case Prop::SnowPines: {
      c.Fill(RoundRect({x, groundY - 8 * s}, {4 * s, 8 * s}, 1), Hex(0x4E342E));
      Color needle = prop == Prop::Pines ? Hex(0x2E7D32) : Hex(0x1B5E20);
      // Three tiers with half widths 24, 18 and 12, each starting 16 above the last. As a tier is
      // 28 tall, it overlaps the next by 12 and no gap shows.
      for (int k = 0; k < 3; ++k) {
        float y = groundY - 14 * s - k * 16 * s;
        Shape tri = Polygon({{x - (24 - k * 6) * s, y}, {x + (24 - k * 6) * s, y}, {x, y - 28 * s}});
        c.Fill(tri, needle);
        // Clipping the snow to the triangle keeps it inside the slanted sides. The band starts 18
        // above the tier's base, so it covers the upper 10 of its 28.
        if (prop == Prop::SnowPines)
          c.Fill(Intersect(tri, RoundRect({x, y - 24 * s}, {30 * s, 6 * s}, 0)), Hex(0xFAFAFA));
      }
      break;
    }
    case Prop::DeadTrees:
      c.Fill(Capsule({x, groundY}, {x, groundY - 50 * s}, 3.5f * s), dark);
      c.Fill(Capsule({x, groundY - 30 * s}, {x - 16 * s, groundY - 46 * s}, 2.5f * s), dark);
      c.Fill(Capsule({x, groundY - 38 * s}, {x + 14 * s, groundY - 58 * s}, 2.5f * s), dark);
      break;
    case Prop::Cacti: {
      Color green = Hex(0x558B2F);
      c.Fill(Capsule({x, groundY}, {x, groundY - 44 * s}, 6 * s), green);
      // Each arm is an upright piece and a level one that share an end point, so their round ends
      // form a smooth elbow.
      c.Fill(Capsule({x - 14 * s, groundY - 30 * s}, {x - 14 * s, groundY - 18 * s}, 4 * s), green);
      c.Fill(Capsule({x - 14 * s, groundY - 18 * s}, {x, groundY - 18 * s}, 4 * s), green);
      c.Fill(Capsule({x + 12 * s, groundY - 36 * s}, {x + 12 * s, groundY - 26 * s}, 4 * s), green);
      c.Fill(Capsule({x + 12 * s, groundY - 26 * s}, {x, groundY - 26 * s}, 4 * s), green);
      break;
    }
    case Prop::Rocks:
      // Growing the polygon rounds its sharp corners. The 2 is not multiplied by s, so small and
      // large rocks are rounded by the same amount.
      c.Fill(Grow(Polygon({{x - 20 * s, groundY},
                           {x - 14 * s, groundY - 20 * s},
                           {x + 4 * s, groundY - 28 * s},
                           {x + 20 * s, groundY - 12 * s},
                           {x + 22 * s, groundY}}),
                  2),
             Shade(Hex(t.ground), 0.75f));
      break;
  }
}

void DrawArenaBackgrounds(SpriteCatalog& catalog) {
  const ArenaTheme themes[16] = {
      {0x7EC8F2, 0xCFEFFF, 0x7CB342, 0x8D6E63, Prop::Trees, false},
      {0x90CAF9, 0xFFF3E0, 0x9CCC65, 0xA1887F, Prop::Fences, false},
      {0x5C6BC0, 0xFFAB91, 0x558B2F, 0x6D4C41, Prop::Tombstones, false},
      {0x81D4FA, 0xE1F5FE, 0x8BC34A, 0x9E9E9E, Prop::Houses, false},
      {0xFF8A65, 0xFFE0B2, 0x7CB342, 0x8D8D8D, Prop::Houses, false},
      {0x1A237E, 0x5C6BC0, 0x3949AB, 0x424242, Prop::Buildings, true},
      {0x78909C, 0xCFD8DC, 0x90A4AE, 0x616161, Prop::Chimneys, false},
      {0x4DB6AC, 0xB2DFDB, 0x388E3C, 0x5D4037, Prop::Pines, false},
      {0x263238, 0x546E7A, 0x37474F, 0x3E2723, Prop::DeadTrees, true},
      {0x33691E, 0x9E9D24, 0x558B2F, 0x4E5B31, Prop::DeadTrees, false},
      {0xFFB74D, 0xFFF3E0, 0xFFCC80, 0xE0B36A, Prop::Cacti, false},
      {0xE65100, 0xFFCC80, 0xBF6A30, 0xC07A45, Prop::Rocks, false},
      {0x311B92, 0x7E57C2, 0x5E4B8B, 0xA0825A, Prop::Cacti, true},
      {0xB3E5FC, 0xFFFFFF, 0xE3F2FD, 0xF5F5F5, Prop::SnowPines, false},
      {0x0D47A1, 0x64B5F6, 0x90CAF9, 0xE3F2FD, Prop::SnowPines, true},
      {0x3E0000, 0xBF360C, 0x4E1A0A, 0x3B1F1A, Prop::Rocks, true},
  };
  // The horizon ties the layers together: the sky gradient ends there, the ground begins there,
  // and hills, props and lanes are measured from it.
  const float W = 512, H = 288, horizon = 170;
  for (int k = 0; k < 16; ++k) {
    const ArenaTheme& t = themes[k];
    Canvas c(static_cast<int>(W), static_cast<int>(H));
    c.FillAll(VerticalGradient(0, Hex(t.skyTop), horizon, Hex(t.skyBottom)));
    if (t.night) {
      c.Fill(Circle({420, 50}, 22), Hex(0xFFF9C4));
      // The crescent is made by covering the pale disc with a smaller one in the top sky colour,
      // shifted up and left, so this has to follow the full disc.
      c.Fill(Circle({410, 44}, 20), Hex(t.skyTop));
      // The stars have their own dice, so changing their number does not move the props, which
      // draw from another seed below.
      Dice stars(static_cast<uint32_t>(k) + 100);
      // Values in braces are evaluated from left to right, so x takes the first value and y the
      // second. With y below 110 the stars stay above the hills, whose highest possible point is
      // 112.
      for (int s = 0; s < 18; ++s) c.Fill(Circle({stars.Range(0, W), stars.Range(0, 110)}, 1.3f), Color{1, 1, 1, 0.8f});
    } else {
      c.Fill(Circle({90, 56}, 26), Color{1, 0.97f, 0.75f, 0.95f});
      c.Fill(Circle({90, 56}, 34), Color{1, 0.97f, 0.75f, 0.3f});
    }
    // Far hills: a wavy band in the hill colour.
    std::vector<Vec2> hill;
    for (int x = 0; x <= 512; x += 16) {
      float fx = static_cast<float>(x);
      // The two waves add up to at most 28 either way around 140, so the ridge stays between 112
      // and 168, above the horizon at 170. k shifts the first wave to give each arena another
      // outline.
      hill.push_back({fx, horizon - 30 - 18 * std::sin(fx / 70 + static_cast<float>(k)) - 10 * std::sin(fx / 23 + 1)});
    }
    // The band is closed 10 below the horizon, where the ground painted later hides its straight
    // lower edge.
    hill.push_back({W, horizon + 10});
    hill.push_back({0, horizon + 10});
    c.Fill(Polygon(hill), Hex(t.hills));
    Dice dice(static_cast<uint32_t>(k) + 1);
    // The props start at x = 30, 140, 250, 360 and 470 and move by up to 20, so neighbours stay at
    // least 70 apart. Their feet are at 174, and the ground painted next buries the lowest 4.
    for (int p = 0; p < 5; ++p)
      DrawProp(c, t.prop, 30 + p * 110 + dice.Range(-20, 20), horizon + 4, dice.Range(0.7f, 1.1f), t, t.night);
    // The rectangle begins exactly at the horizon but reaches past the other three edges of the
    // canvas, so its soft edges do not show there.
    c.Fill(RoundRect({W / 2, (horizon + H) / 2 + 2}, {W / 2 + 2, (H - horizon) / 2 + 2}, 0),
           VerticalGradient(horizon, Shade(Hex(t.ground), 1.1f), H, Shade(Hex(t.ground), 0.7f)));
    // Five lanes: faint stripes across the ground where the zombies walk.
    for (int lane = 0; lane < 5; ++lane) {
      // The stripes lie at y = 184, 206, 228, 250 and 272.
      float y = horizon + 14 + static_cast<float>(lane) * 22;
      c.Fill(RoundRect({W / 2, y}, {W / 2 - 10, 1.2f}, 1), Color{0, 0, 0, 0.12f});
    }
    catalog.Add("Arena/Bg_" + std::to_string(k), c, {100.0f, {0.5f, 0.5f}, {0, 0, 0, 0}});
    // The sky above the picture's top edge, stretched over what a tall window shows above it.
    Canvas sky(8, 8);
    // Both ends have the same colour, so the result is flat and matches the top of the background
    // it continues.
    sky.FillAll(VerticalGradient(0, Hex(t.skyTop), 8, Hex(t.skyTop)));
    catalog.Add("Arena/Sky_" + std::to_string(k), sky, {100.0f, {0.5f, 0.5f}, {0, 0, 0, 0}});
  }
}

// Each area's picture is its own island, drawn in what its name says: the town's roofs on grass,
// the forest's dark pines, the desert's cacti on sand and dunes, the peaks' snowy pines on ice.
// No level marks or numbers: the map's buttons and labels carry those.
struct MapArea {
  // The first four colours paint the sea and the island. From props, the map uses the kind of prop
  // and the hill and ground colours that DrawProp reads.
  uint32_t seaTop, seaBottom, land, shore;
  ArenaTheme props;
};

// Positions are derived from the canvas size, so the same code fills the square page and the tall
// piece. The seed fixes both the coastline and the scatter of the props.
void DrawMapArea(Canvas& c, const MapArea& a, uint32_t seed) {
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  const Vec2 mid{w / 2, h / 2};
  c.Fill(RoundRect(mid, {w / 2 - 4, h / 2 - 4}, 24), VerticalGradient(0, Hex(a.seaTop), h, Hex(a.seaBottom)));
  Dice dice(seed);
  std::vector<Vec2> island;
  // Fourteen points around an ellipse, each pulled in to between 0.8 and 1.0 of its reach, give an
  // uneven coast. On the 256 page the farthest is 100 from the middle. Growing by 10 and the shore
  // of 6 make 116, inside the sea's 124.
  for (int i = 0; i < 14; ++i) {
    const float angle = 2 * Pi * static_cast<float>(i) / 14, reach = dice.Range(0.8f, 1.0f);
    island.push_back({mid.x + std::cos(angle) * reach * (w / 2 - 28), mid.y + std::sin(angle) * reach * (h / 2 - 28)});
  }
  c.FillOutlined(Grow(Polygon(island), 10),
                 VerticalGradient(30, Shade(Hex(a.land), 1.1f), h - 26, Shade(Hex(a.land), 0.85f)), Hex(a.shore), 6);
  // Props grow with the picture's width; rows run from the back to the front, so nearer ones
  // overlap those behind, and stay narrower near the island's rounded ends.
  const float size = w / 256, gap = 32 * size;
  // The 256 page has size 1 and gap 32, so 56 / 32 gives 1 and the total is 2 rows. The 320 x 978
  // piece has size 1.25 and gap 40, so 728 / 40 gives 18 and the total is 19.
  const int rows = static_cast<int>((h - 200 * size) / gap) + 1;
  // The dunes are painted before the rows of props, so the cacti stand on top of them. They
  // alternate between left and right, one for every two rows.
  if (a.props.prop == Prop::Cacti)
    for (int d = 0; d < rows / 2; ++d)  // dunes: pale ridges across the sand
      c.Fill(Ellipse({mid.x + (d % 2 ? 30.0f : -30.0f) * size, 90 * size + 2 * gap * static_cast<float>(d)}, 44 * size,
                     9 * size),
             Color{1, 0.95f, 0.8f, 0.45f});
  for (int row = 0; row < rows; ++row) {
    const float y = 100 * size + gap * static_cast<float>(row);
    // The first and last rows hold three props and those between hold four. The square page has
    // just two rows, so both hold three.
    const int count = row == 0 || row == rows - 1 ? 3 : 4;
    for (int i = 0; i < count; ++i) {
      // Centres the row on the island: three props sit at -38, 0 and 38 times size, four at -57,
      // -19, 19 and 57, each then shifted by up to 6.
      const float x =
          mid.x + (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * 38 * size + dice.Range(-6, 6) * size;
      DrawProp(c, a.props.prop, x, y + dice.Range(-4, 4) * size, dice.Range(0.6f, 0.75f) * size, a.props, false);
    }
  }
}

void DrawMaps(SpriteCatalog& catalog) {
  const MapArea areas[4] = {
      {0x4FC3F7, 0x0277BD, 0x8BC34A, 0xFFF3C4, {0x81D4FA, 0xE1F5FE, 0x7CB342, 0x9E9E9E, Prop::Houses, false}},
      {0x26A69A, 0x004D40, 0x558B2F, 0x6D4C41, {0x4DB6AC, 0xB2DFDB, 0x1B5E20, 0x3E2723, Prop::Pines, false}},
      {0x4DD0E1, 0x00838F, 0xE6C27A, 0xFFF3C4, {0xFFB74D, 0xFFF3E0, 0xC8A25A, 0xE0B36A, Prop::Cacti, false}},
      {0x90CAF9, 0x1565C0, 0xEEF5FB, 0xB3E5FC, {0xB3E5FC, 0xFFFFFF, 0xB0BEC5, 0xF5F5F5, Prop::SnowPines, false}},
  };
  // Page and piece use different seeds, so the two pictures of an area share colours and props but
  // not the coastline.
  for (int k = 0; k < 4; ++k) {
    // The old map's square page, and the new map's tall piece (1080 x 3300 on the screen).
    Canvas page(256, 256), piece(320, 978);
    DrawMapArea(page, areas[k], static_cast<uint32_t>(k) + 40);
    DrawMapArea(piece, areas[k], static_cast<uint32_t>(k) + 50);
    catalog.Add("Maps/map" + std::to_string(k), page, UiSprite());
    catalog.Add("Maps/area" + std::to_string(k), piece, UiSprite());
  }
  // states and fills are matched by index, and index 1 also gets the padlock below, so a change of
  // order has to be made in all three places.
  const char* states[3] = {"LevelButton", "LevelButton_Locked", "LevelButton_Current"};
  const uint32_t fills[3] = {0x42A5F5, 0x78909C, 0xFFCA28};
  for (int s = 0; s < 3; ++s) {
    Canvas c(96, 96);
    c.FillOutlined(Circle({48, 50}, 38),
                   VerticalGradient(10, Shade(Hex(fills[s]), 1.3f), 90, Shade(Hex(fills[s]), 0.8f)),
                   OutlineOf(Hex(fills[s])), 5);
    c.Fill(Ellipse({48, 30}, 24, 9), Color{1, 1, 1, 0.35f});
    if (s == 1) {
      // The shackle is the upper half of a ring. The lock's body comes second and covers its two
      // ends.
      c.FillOutlined(Arc({48, 44}, 10, -Pi / 2, Pi / 2, 5), Hex(0xECEFF1), Hex(0x37474F), 2);
      c.FillOutlined(RoundRect({48, 58}, {15, 12}, 3), Hex(0xECEFF1), Hex(0x37474F), 2);
    }
    catalog.Add(std::string("Maps/") + states[s], c, UiSprite());
  }
}
}  // namespace

// The four steps use their own canvases and share nothing but the catalog.
void DrawScenery(SpriteCatalog& catalog) {
  DrawTiles(catalog);
  DrawGridBackgrounds(catalog);
  DrawArenaBackgrounds(catalog);
  DrawMaps(catalog);
}

}  // namespace Art
