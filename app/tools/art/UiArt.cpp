// Interface pictures: 9-sliced buttons, panels and bars, icons (128 x 128), boost buttons, chests,
// shop packs, chest rewards and the almanac's pictures.
#include <cmath>
#include <string>
#include <vector>

#include "app/tools/art/Art.h"
#include "app/tools/art/Glyphs.h"

namespace Art {
namespace {
// Draws the interface pictures by painting shapes onto a canvas and handing each finished canvas
// to the SpriteCatalog under a path-like name. DrawInterface runs one function per family of
// pictures, and the catalog is the state they share: an alias works only if its target was added
// before. Within a picture the order of the fills is the stacking order, so later shapes hide the
// ends and seams of earlier ones. Parts that should share one outline are joined with Union first,
// then filled once. Coordinates are pixels with y growing downwards.
const Color Ink = Hex(0x1A1C26);
// Centre of a 128 x 128 canvas; the smaller and larger pictures below spell out their own centres.
const Vec2 Mid{64, 64};

void DrawButtons(SpriteCatalog& catalog) {
  // Deep enough that a white label keeps 4.5:1 over the face's middle, where the label sits; the
  // yellow one carries dark marks only.
  const std::pair<const char*, uint32_t> buttons[5] = {
      {"Green", 0x2B7A30}, {"Blue", 0x1565C0}, {"Red", 0xC62828}, {"Yellow", 0xFBC02D}, {"Grey", 0x5F6470}};
  // Each button is two stacked shapes. The dark one reaches from y = 6 to 94 and the face from 6
  // to 86, so 8 dark pixels show below the face, 2 at each side and none on top, which makes the
  // button look raised. The corners end at 2 + 26 = 28 pixels from the side, inside the 32-pixel
  // border, so stretching does not distort them.
  for (const auto& [name, rgb] : buttons) {
    Color base = Hex(rgb);
    Canvas c(96, 96);
    c.Fill(RoundRect({48, 50}, {46, 44}, 26), Shade(base, 0.55f));
    c.Fill(RoundRect({48, 46}, {44, 40}, 24), VerticalGradient(6, Shade(base, 1.12f), 86, Shade(base, 0.9f)));
    // The shine stays in the top slice, clear of the stretched middle behind the label.
    c.Fill(RoundRect({48, 19}, {32, 8}, 8), Color{1, 1, 1, 0.3f});
    catalog.Add(std::string("UI/Button_") + name, c, UiSprite(32));
  }
  // Has to follow the loop, since the alias needs the green button to be in the catalog.
  catalog.Alias("UI/Button", "UI/Button_Green");
}

void DrawPanels(SpriteCatalog& catalog) {
  Canvas panel(96, 96);
  panel.FillOutlined(RoundRect({48, 48}, {44, 44}, 22), VerticalGradient(4, Hex(0xFFF8E7), 92, Hex(0xF0DFC0)),
                     Hex(0x6B4F2A), 3);
  catalog.Add("UI/Panel", panel, UiSprite(32));

  Canvas dark(96, 96);
  dark.FillOutlined(RoundRect({48, 48}, {44, 44}, 22), Color{0.12f, 0.14f, 0.24f, 0.9f}, Color{0.5f, 0.6f, 0.9f, 0.9f},
                    3);
  catalog.Add("UI/PanelDark", dark, UiSprite(32));

  // Frame and page are separate fills. The frame covers 4 to 124 both ways, the page x = 16 to 112
  // and y = 18 to 114, so the frame shows 14 pixels thick on top and 10 at the bottom. The page's
  // upper corners end at y = 18 + 20 = 38, within the 48-pixel border.
  Canvas popup(128, 128);
  popup.FillOutlined(RoundRect({64, 64}, {60, 60}, 30), VerticalGradient(4, Hex(0x5C6BC0), 124, Hex(0x283593)),
                     Hex(0x10163A), 4);
  popup.Fill(RoundRect({64, 66}, {48, 48}, 20), VerticalGradient(16, Hex(0xFFF8E7), 114, Hex(0xEBDDC3)));
  catalog.Add("UI/Popup", popup, UiSprite(48));

  Canvas card(96, 96);
  // The shadow is the card's own shape moved down 3 pixels, and must be painted first so that only
  // its lower rim shows.
  card.Fill(RoundRect({48, 51}, {42, 42}, 18), Color{0, 0, 0, 0.25f});
  card.Fill(RoundRect({48, 48}, {42, 42}, 18), Hex(0xFFFFFF));
  catalog.Add("UI/Card", card, UiSprite(30));

  Canvas tab(96, 96), tabOn(96, 96);
  tab.FillOutlined(RoundRect({48, 56}, {42, 40}, 20), Hex(0x3949AB), Ink, 3);
  tabOn.FillOutlined(RoundRect({48, 56}, {42, 40}, 20), VerticalGradient(16, Hex(0xFFCA28), 96, Hex(0xF57F17)), Ink, 3);
  catalog.Add("UI/Tab", tab, UiSprite(30));
  catalog.Add("UI/TabSelected", tabOn, UiSprite(30));

  Canvas white(16, 16);
  white.FillAll([](Vec2) { return Color{1, 1, 1, 1}; });
  catalog.Add("UI/White", white, UiSprite(4));

  Canvas circle(128, 128);
  circle.Fill(Circle(Mid, 62), Hex(0xFFFFFF));
  catalog.Add("UI/Circle", circle, UiSprite());

  Canvas ring(128, 128);
  // The second ring has the same radius but twice the width and little opacity, so it adds a faint
  // halo on both sides of the solid one.
  ring.Fill(Ring(Mid, 54, 10), Hex(0xFFFFFF));
  ring.Fill(Ring(Mid, 54, 20), Color{1, 1, 1, 0.3f});
  catalog.Add("UI/FocusRing", ring, UiSprite());
}

// Draws a rounded bar with a 2-pixel margin all round and a slice border of half its height. For
// 64 x 32, r is 15 and the half size 30 x 14, and the border of 16 leaves 32 columns to stretch
// but no rows. For 48 x 16 the border is 8, which again leaves 32 columns. A bar picture is
// therefore meant to grow in width, not in height.
void Bar(SpriteCatalog& catalog, const std::string& name, int w, int h, const Paint& paint, Color outline) {
  Canvas c(w, h);
  float r = static_cast<float>(h) / 2 - 1;
  c.FillOutlined(
      RoundRect({static_cast<float>(w) / 2, static_cast<float>(h) / 2}, {static_cast<float>(w) / 2 - 2, r - 1}, r),
      paint, outline, 1.5f);
  catalog.Add(name, c, UiSprite(h / 2));
}

void DrawBars(SpriteCatalog& catalog) {
  // The colour is captured by value because the paint is used inside Bar, after this lambda and
  // its parameter are gone.
  auto flat = [](Color c) { return Paint([c](Vec2) { return c; }); };
  Bar(catalog, "UI/Bar", 64, 32, flat(Color{0.1f, 0.1f, 0.16f, 0.85f}), Ink);
  Bar(catalog, "UI/BarFill_Green", 64, 32, VerticalGradient(2, Hex(0x9CFF57), 30, Hex(0x2E9E2E)), Hex(0x1B5E20));
  Bar(catalog, "UI/BarFill_Yellow", 64, 32, VerticalGradient(2, Hex(0xFFF176), 30, Hex(0xF9A825)), Hex(0x8D6E00));
  Bar(catalog, "UI/BarFill_Blue", 64, 32, VerticalGradient(2, Hex(0x81D4FA), 30, Hex(0x1565C0)), Hex(0x0D47A1));
  // A light rim keeps a character's bar apart from the dark ground it stands over.
  Bar(catalog, "UI/HealthBarBg", 48, 16, flat(Color{0.1f, 0.08f, 0.08f, 0.9f}), Hex(0xECEFF1));
  Bar(catalog, "UI/HealthBarFill_Green", 48, 16, VerticalGradient(1, Hex(0x9CFF57), 15, Hex(0x2E9E2E)), Hex(0x1B5E20));
  Bar(catalog, "UI/HealthBarFill_Red", 48, 16, VerticalGradient(1, Hex(0xFF8A80), 15, Hex(0xE53935)), Hex(0x7F0000));
  Bar(catalog, "UI/HealthBarPreview", 48, 16, flat(Color{1, 1, 1, 0.9f}), Hex(0x9E9E9E));

  Canvas handle(64, 64);
  handle.FillOutlined(Circle({32, 32}, 26), VerticalGradient(6, Hex(0xFFFFFF), 58, Hex(0xB0BEC5)), Ink, 3);
  catalog.Add("UI/SliderHandle", handle, UiSprite());
  // Off is drawn first, then on. The knob sits 26 pixels to either side of the middle: 64 - 26 =
  // 38 for off, 64 + 26 = 90 for on.
  for (int on = 0; on < 2; ++on) {
    Canvas t(128, 64);
    t.FillOutlined(RoundRect({64, 32}, {58, 26}, 26), on ? Hex(0x43A047) : Hex(0x757575), Ink, 3);
    t.FillOutlined(Circle({on ? 90.0f : 38.0f, 32}, 20), Hex(0xFAFAFA), Ink, 3);
    catalog.Add(on ? "UI/ToggleOn" : "UI/ToggleOff", t, UiSprite());
  }
}

// One 128 x 128 icon drawn by the given painter.
template <typename F>
void Icon(SpriteCatalog& catalog, const std::string& name, F&& draw) {
  // The painter runs at once on a canvas of its own. The prefix added below is part of the catalog
  // name, so an alias has to ask for Icons/Magnet, not Magnet.
  Canvas c(128, 128);
  draw(c);
  catalog.Add("Icons/" + name, c, UiSprite());
}

// Turns one tooth in eight steps of 45 degrees about the centre. The tooth reaches from y = 6 to
// 34 and the disc starts at 64 - 38 = 26, so they overlap by 8 pixels and merge into one shape.
// The hole is cut out last, from the finished union, so that it gets an outline too.
void Gear(Canvas& c, Color color) {
  Shape g = Circle(Mid, 38);
  for (int k = 0; k < 8; ++k)
    g = Union(g, Rotate(RoundRect({64, 20}, {10, 14}, 3), Mid, static_cast<float>(k) * Pi / 4));
  c.FillOutlined(Subtract(g, Circle(Mid, 16)), color, Ink, 4);
}

// Ends at x = 70, leaving the right side free for the two waves of the Sound icon, which are
// centred on that edge.
void Speaker(Canvas& c) {
  c.FillOutlined(Polygon({{22, 48}, {42, 48}, {70, 22}, {70, 106}, {42, 80}, {22, 80}}), Hex(0xECEFF1), Ink, 4);
}

// The beam runs from x = 51 to 101, the outer edges of the two stems (56 - 5 and 96 + 5), so the
// joined shape has no step. The heads come afterwards and cover the lower ends of the stems with
// outlines of their own.
void Note(Canvas& c) {
  c.FillOutlined(Union(Union(Capsule({56, 92}, {56, 28}, 5), Capsule({96, 82}, {96, 20}, 5)),
                       Polygon({{51, 24}, {101, 14}, {101, 34}, {51, 44}})),
                 Hex(0xECEFF1), Ink, 4);
  c.FillOutlined(Ellipse({44, 94}, 16, 12), Hex(0xECEFF1), Ink, 4);
  c.FillOutlined(Ellipse({84, 84}, 16, 12), Hex(0xECEFF1), Ink, 4);
}

// Also painted over Speaker and Note for the two Off icons, so a change here shows there as well
// as in Close.
void Cross(Canvas& c) {
  c.FillOutlined(Union(Capsule({28, 28}, {100, 100}, 9), Capsule({100, 28}, {28, 100}, 9)), Hex(0xE53935), Ink, 4);
}

// Points up at angle 0; the callers pass a quarter turn either way for left and right, and Pi for
// down. The shaft starts at y = 48, above the head's base at 60, so no gap opens between them. The
// tip is 48 pixels from the centre, so it stays inside the picture at each of these angles.
void Arrow(Canvas& c, float angle, Color color) {
  Shape a = Union(RoundRect({64, 78}, {13, 30}, 4), Polygon({{24, 60}, {104, 60}, {64, 16}}));
  c.FillOutlined(Rotate(a, Mid, angle), color, Ink, 4);
}

void DrawIcons(SpriteCatalog& catalog) {
  Icon(catalog, "Skull", [](Canvas& c) { DrawSkull(c, Mid, 110, Hex(0xF5F5F0)); });
  Icon(catalog, "Star", [](Canvas& c) { DrawStar(c, Mid, 58, true); });
  Icon(catalog, "StarEmpty", [](Canvas& c) { DrawStar(c, Mid, 58, false); });
  Icon(catalog, "Bullet", [](Canvas& c) { DrawCartridge(c, Mid, 112, 0.5f); });
  Icon(catalog, "Antidote", [](Canvas& c) { DrawVial(c, {64, 68}, 110); });
  Icon(catalog, "EnergyFull", [](Canvas& c) { DrawBattery(c, Mid, 116, true); });
  Icon(catalog, "EnergyEmpty", [](Canvas& c) { DrawBattery(c, Mid, 116, false); });
  Icon(catalog, "Question", [](Canvas& c) {
    c.FillOutlined(Circle(Mid, 56), VerticalGradient(8, Hex(0x9FA8DA), 120, Hex(0x3949AB)), Ink, 4);
    DrawText(c, "?", Mid, 70, Hex(0xFFFFFF), Ink, 3);
  });
  // The shackle goes first: its arc is centred at y = 56 and the body starts at 80 - 30 = 50, so
  // the body hides the open ends.
  Icon(catalog, "Lock", [](Canvas& c) {
    c.FillOutlined(Arc({64, 56}, 24, -Pi / 2, Pi / 2, 11), Hex(0xB0BEC5), Ink, 4);
    c.FillOutlined(RoundRect({64, 80}, {38, 30}, 8), VerticalGradient(50, Hex(0xFFD54F), 110, Hex(0xF9A825)), Ink, 4);
    c.Fill(Union(Circle({64, 76}, 8), RoundRect({64, 88}, {4, 10}, 2)), Ink);
  });
  Icon(catalog, "Settings", [](Canvas& c) { Gear(c, Hex(0xB0BEC5)); });
  Icon(catalog, "Sound", [](Canvas& c) {
    Speaker(c);
    c.Fill(Arc({70, 64}, 22, 0.5f, 2.6f, 8), Hex(0xECEFF1));
    c.Fill(Arc({70, 64}, 40, 0.6f, 2.5f, 8), Hex(0xECEFF1));
  });
  Icon(catalog, "SoundOff", [](Canvas& c) {
    Speaker(c);
    Cross(c);
  });
  Icon(catalog, "Music", [](Canvas& c) { Note(c); });
  Icon(catalog, "MusicOff", [](Canvas& c) {
    Note(c);
    Cross(c);
  });
  Icon(catalog, "Hint", [](Canvas& c) {
    c.FillOutlined(Union(Circle({64, 52}, 36), RoundRect({64, 86}, {18, 12}, 4)), Hex(0xFFEE58), Ink, 4);
    c.FillOutlined(RoundRect({64, 104}, {16, 8}, 3), Hex(0x90A4AE), Ink, 4);
    c.Fill(Ellipse({52, 40}, 10, 7), Color{1, 1, 1, 0.8f});
  });
  // Walls and door both end at y = 112 (82 + 30 and 94 + 18); move one and the door no longer
  // stands on the ground line.
  Icon(catalog, "Home", [](Canvas& c) {
    c.FillOutlined(Union(Polygon({{14, 62}, {64, 16}, {114, 62}}), RoundRect({64, 82}, {36, 30}, 4)), Hex(0xFFB74D),
                   Ink, 4);
    c.FillOutlined(RoundRect({64, 94}, {12, 18}, 3), Hex(0x6D4C41), Ink, 3);
  });
  Icon(catalog, "Close", [](Canvas& c) { Cross(c); });
  Icon(catalog, "Back", [](Canvas& c) { Arrow(c, -Pi / 2, Hex(0x42A5F5)); });
  Icon(catalog, "ArrowLeft", [](Canvas& c) { Arrow(c, -Pi / 2, Hex(0xFFCA28)); });
  Icon(catalog, "ArrowRight", [](Canvas& c) { Arrow(c, Pi / 2, Hex(0xFFCA28)); });
  Icon(catalog, "SelectedArrow", [](Canvas& c) { Arrow(c, Pi, Hex(0x66BB6A)); });
  Icon(catalog, "Check", [](Canvas& c) {
    c.FillOutlined(Union(Capsule({26, 66}, {52, 94}, 11), Capsule({52, 94}, {104, 34}, 11)), Hex(0x66BB6A), Ink, 4);
  });
  Icon(catalog, "Plus", [](Canvas& c) {
    c.FillOutlined(Union(RoundRect(Mid, {14, 46}, 6), RoundRect(Mid, {46, 14}, 6)), Hex(0x66BB6A), Ink, 4);
  });
  // Two overlapping circles make the lobes and a triangle the point; joined first, they show no
  // inner outlines.
  Icon(catalog, "Heart", [](Canvas& c) {
    Shape heart = Union(Union(Circle({42, 50}, 28), Circle({86, 50}, 28)), Polygon({{16, 60}, {112, 60}, {64, 114}}));
    c.FillOutlined(heart, VerticalGradient(20, Hex(0xFF6F6F), 114, Hex(0xC62828)), Ink, 4);
    c.Fill(Ellipse({40, 42}, 10, 7), Color{1, 1, 1, 0.7f});
  });
  // The parts are laid out upright and each turned by the same 45 degrees about the centre, which
  // keeps them in line. The tip at y = -4 lies outside the canvas only before the turn: its
  // distance of 68 becomes about 48 on each axis, well within the 64 available. Guard and grip are
  // painted later, each over the end of the part before it.
  Icon(catalog, "Sword", [](Canvas& c) {
    Shape blade = Rotate(Union(RoundRect({64, 48}, {9, 40}, 2), Polygon({{55, 10}, {73, 10}, {64, -4}})), Mid, Pi / 4);
    c.FillOutlined(blade, Hex(0xECEFF1), Ink, 4);
    c.FillOutlined(Rotate(RoundRect({64, 90}, {26, 6}, 3), Mid, Pi / 4), Hex(0xFFB300), Ink, 4);
    c.FillOutlined(Rotate(RoundRect({64, 106}, {6, 14}, 3), Mid, Pi / 4), Hex(0x6D4C41), Ink, 4);
  });
  Icon(catalog, "Boss", [](Canvas& c) {
    c.FillOutlined(Grow(Polygon({{64, 8}, {122, 112}, {6, 112}}), 4), Hex(0xE53935), Ink, 4);
    DrawSkull(c, {64, 76}, 58, Hex(0xFFFFFF));
  });
  // The ribbon is painted after box and lid because it crosses both: it runs from y = 44 to 112,
  // while the lid covers 34 to 54. The bow comes last and sits on the lid's upper edge.
  Icon(catalog, "Gift", [](Canvas& c) {
    c.FillOutlined(RoundRect({64, 78}, {44, 34}, 5), Hex(0xAB47BC), Ink, 4);
    c.FillOutlined(RoundRect({64, 44}, {50, 10}, 4), Hex(0xBA68C8), Ink, 4);
    c.Fill(RoundRect({64, 78}, {8, 34}, 0), Hex(0xFFD54F));
    c.FillOutlined(Union(Ellipse({48, 26}, 16, 9), Ellipse({80, 26}, 16, 9)), Hex(0xFFD54F), Ink, 3);
  });
  Icon(catalog, "Play", [](Canvas& c) {
    c.FillOutlined(Circle(Mid, 56), VerticalGradient(8, Hex(0x9CFF57), 120, Hex(0x2E9E2E)), Ink, 4);
    c.FillOutlined(Grow(Polygon({{50, 36}, {94, 64}, {50, 92}}), 3), Hex(0xFFFFFF), Ink, 3);
  });
  // The darker middle fold repeats four corners of the sheet's polygon, so moving a fold line
  // means changing both lists.
  Icon(catalog, "Map", [](Canvas& c) {
    c.FillOutlined(Polygon({{12, 30}, {44, 18}, {84, 30}, {116, 18}, {116, 98}, {84, 110}, {44, 98}, {12, 110}}),
                   Hex(0xFFE0B2), Ink, 4);
    c.Fill(Polygon({{44, 18}, {84, 30}, {84, 110}, {44, 98}}), Hex(0xFFCC80));
    c.FillOutlined(Union(Circle({70, 54}, 14), Polygon({{58, 60}, {82, 60}, {70, 84}})), Hex(0xE53935), Ink, 3);
  });
  // The helmet is a circle cut flat by a rectangle that ends at y = 44 + 34 = 78. The brim, from
  // 68 to 84, is painted afterwards and hides that cut.
  Icon(catalog, "Hero", [](Canvas& c) {
    c.FillOutlined(Intersect(Circle({64, 70}, 50), RoundRect({64, 44}, {56, 34}, 0)), Hex(0x6B8E23), Ink, 4);
    c.FillOutlined(RoundRect({68, 76}, {58, 8}, 4), Hex(0x556B2F), Ink, 4);
    c.FillOutlined(RoundRect({64, 98}, {30, 14}, 6), Hex(0xF1C27D), Ink, 4);
  });
  Icon(catalog, "Shop", [](Canvas& c) {
    c.FillOutlined(Arc({64, 46}, 20, -Pi / 2, Pi / 2, 7), Hex(0x8D6E63), Ink, 3);
    c.FillOutlined(Polygon({{22, 48}, {106, 48}, {98, 112}, {30, 112}}),
                   VerticalGradient(48, Hex(0x4FC3F7), 112, Hex(0x0288D1)), Ink, 4);
    DrawCartridge(c, {64, 82}, 40, 0.4f);
  });
  Icon(catalog, "Almanac", [](Canvas& c) {
    c.FillOutlined(RoundRect({64, 64}, {42, 52}, 6), Hex(0x6D4C41), Ink, 4);
    c.Fill(RoundRect({70, 64}, {32, 46}, 3), Hex(0xFFF8E1));
    c.Fill(RoundRect({30, 64}, {4, 52}, 1), Hex(0x4E342E));
    DrawSkull(c, {70, 60}, 44, Hex(0x8BC34A));
  });
  // The legs are crossed pairs, painted first so that the body hides the crossings. They span x =
  // 30 to 98 and the body 38 to 90, so 8 pixels stick out on each side.
  Icon(catalog, "Bug", [](Canvas& c) {
    for (float y : {52.0f, 72.0f, 92.0f}) {
      c.Fill(Capsule({30, y - 8}, {98, y + 8}, 3), Ink);
      c.Fill(Capsule({98, y - 8}, {30, y + 8}, 3), Ink);
    }
    c.FillOutlined(Ellipse({64, 76}, 26, 34), Hex(0xE53935), Ink, 4);
    c.FillOutlined(Circle({64, 38}, 14), Hex(0x37474F), Ink, 4);
    c.Fill(Capsule({64, 46}, {64, 108}, 2), Ink);
  });
  // The arc covers 4.4 radians and leaves a gap of about 1.9 for the arrowhead. The head's base
  // lies at -2.2, a little inside the arc's start at -2.6, and so covers the blunt end; its tip at
  // -3.2 points into the gap. Base radii 14 and 62 are 24 on either side of the arc's 38, which
  // centres the head on the line.
  Icon(catalog, "Retry", [](Canvas& c) {
    c.FillOutlined(Arc(Mid, 38, -2.6f, 1.8f, 14), Hex(0x42A5F5), Ink, 4);
    c.FillOutlined(Polygon({Polar(Mid, 14, -2.2f), Polar(Mid, 62, -2.2f), Polar(Mid, 38, -3.2f)}), Hex(0x42A5F5), Ink,
                   3);
  });
  Icon(catalog, "Magnet", [](Canvas& c) { DrawMagnetPiece(c, 0); });
  Icon(catalog, "Clock", [](Canvas& c) {
    c.FillOutlined(Circle(Mid, 52), Hex(0xFFFFFF), Ink, 5);
    c.Fill(Capsule(Mid, {64, 28}, 5), Ink);
    c.Fill(Capsule(Mid, {88, 76}, 5), Ink);
    c.Fill(Circle(Mid, 7), Hex(0xE53935));
  });
  Icon(catalog, "Moves", [](Canvas& c) {
    c.FillOutlined(Union(Ellipse({46, 54}, 16, 26), Ellipse({46, 92}, 10, 10)), Hex(0xECEFF1), Ink, 4);
    c.FillOutlined(Union(Ellipse({86, 40}, 16, 26), Ellipse({86, 78}, 10, 10)), Hex(0xECEFF1), Ink, 4);
  });
  // Union takes two shapes, so the hand is built up in steps. It is outlined once at the end,
  // which keeps lines from appearing between fingers and palm.
  Icon(catalog, "Pointer", [](Canvas& c) {
    Shape hand = Union(Union(Capsule({52, 22}, {52, 70}, 11), RoundRect({68, 88}, {30, 28}, 14)),
                       Union(Capsule({74, 58}, {74, 72}, 10), Capsule({94, 62}, {94, 76}, 10)));
    hand = Union(hand, Capsule({40, 84}, {28, 70}, 10));
    c.FillOutlined(hand, Hex(0xFFE0BD), Ink, 4);
  });
}

void DrawBoosts(SpriteCatalog& catalog) {
  struct BoostLook {
    const char* name;
    const char* almanac;
    uint32_t color;
  };
  // The position in this table also selects the symbol in the switch below and the place in the
  // BoostSprites group, so reordering the rows means reordering the cases too.
  const BoostLook looks[5] = {{"Bullet", "bullet", 0xFDD835},
                              {"Bomb", "bomb", 0x8E24AA},
                              {"Freeze", "freeze", 0x1E88E5},
                              {"GreenBullet", "green", 0x43A047},
                              {"Fire", "fire", 0xE53935}};
  std::vector<std::string> group;
  for (int k = 0; k < 5; ++k) {
    Color base = Hex(looks[k].color);
    Canvas c(128, 128);
    c.FillOutlined(Circle(Mid, 56), RadialGradient({64, 48}, 72, Shade(base, 1.4f), Shade(base, 0.75f)),
                   OutlineOf(base), 5);
    c.Fill(Ellipse({64, 30}, 34, 12), Color{1, 1, 1, 0.3f});
    switch (k) {
      case 0: DrawCartridge(c, Mid, 96, Pi / 2); break;
      case 1: DrawBomb(c, {60, 72}, 34); break;
      case 2: DrawSnowflake(c, Mid, 42, Hex(0xE1F5FE)); break;
      case 3:
        // Three arcs around (40, 64) reach as far as x = 82; the cartridge is painted after them
        // and lies over the outermost one.
        for (float r : {14.0f, 28.0f, 42.0f}) c.Fill(Arc({40, 64}, r, Pi * 0.25f, Pi * 0.75f, 7), Hex(0xE8F5E9));
        DrawCartridge(c, {80, 64}, 48, Pi / 2);
        break;
      default: DrawFlame(c, {64, 70}, 84); break;
    }
    // One PNG gets three names here. The almanac key can differ from the boost's own name:
    // GreenBullet is listed as Almanac/Boosts/green and green_small.
    std::string name = std::string("Boosts/") + looks[k].name;
    catalog.Add(name, c, UiSprite());
    catalog.Alias(std::string("Almanac/Boosts/") + looks[k].almanac, name);
    catalog.Alias(std::string("Almanac/Boosts/") + looks[k].almanac + "_small", name);
    group.push_back(name);
  }
  catalog.Group("BoostSprites", group);

  Canvas cover(128, 128);
  // A translucent disc of radius 58, against 56 for the button's own circle.
  cover.Fill(Circle(Mid, 58), Color{0, 0, 0, 0.6f});
  catalog.Add("Boosts/Cover", cover, UiSprite());
  Canvas lock(128, 128);
  lock.Fill(Circle(Mid, 58), Color{0.1f, 0.1f, 0.12f, 0.75f});
  lock.FillOutlined(Arc({64, 56}, 16, -Pi / 2, Pi / 2, 8), Hex(0xB0BEC5), Ink, 3);
  lock.FillOutlined(RoundRect({64, 74}, {26, 20}, 6), Hex(0xFFD54F), Ink, 3);
  catalog.Add("Boosts/Lock", lock, UiSprite());
  for (int black = 0; black < 2; ++black) {
    Canvas plus(64, 64);
    plus.FillOutlined(Circle({32, 32}, 26), black ? Hex(0x37474F) : Hex(0x43A047), Ink, 3);
    plus.Fill(Union(RoundRect({32, 32}, {5, 15}, 2), RoundRect({32, 32}, {15, 5}, 2)), Hex(0xFFFFFF));
    catalog.Add(black ? "Boosts/PlusBlack" : "Boosts/Plus", plus, UiSprite());
  }
}

// Paints a 256 x 256 chest from back to front, and the lid's place in that order depends on the
// state. An open lid goes before the body, since it stands behind it; a closed lid goes after,
// since it overlaps the body's top edge. The star flag changes both the wood colour and the emblem
// on the clasp.
void Chest(Canvas& c, bool star, bool open) {
  Color wood = star ? Hex(0x3949AB) : Hex(0x558B2F);
  Color band = Hex(0xFFC107);
  if (open) {
    // The gradient reaches zero opacity at radius 110, the same as the circle's, so the glow fades
    // out without a visible edge.
    c.Fill(Circle({128, 120}, 110),
           RadialGradient({128, 120}, 110, Color{1, 0.95f, 0.6f, 0.8f}, Color{1, 0.95f, 0.6f, 0}));
    c.FillOutlined(RoundRect({128, 70}, {92, 34}, 16), VerticalGradient(36, Shade(wood, 1.2f), 104, Shade(wood, 0.8f)),
                   Ink, 5);
    c.Fill(Ellipse({128, 126}, 82, 16), Hex(0xFFF59D));
  }
  c.FillOutlined(RoundRect({128, 170}, {96, 58}, 14),
                 VerticalGradient(112, Shade(wood, 1.15f), 228, Shade(wood, 0.75f)), Ink, 5);
  for (float x : {56.0f, 200.0f}) c.Fill(RoundRect({x, 170}, {10, 58}, 2), band);
  if (!open) {
    // An ellipse cut flat at y = 90 + 40 = 130 gives the domed lid. The body starts at 170 - 58 =
    // 112, so the two overlap by 18 pixels.
    c.FillOutlined(Intersect(Ellipse({128, 120}, 100, 70), RoundRect({128, 90}, {100, 40}, 0)),
                   VerticalGradient(50, Shade(wood, 1.3f), 130, Shade(wood, 0.9f)), Ink, 5);
    // The lid's bands share their x positions with the body's and so line up. They are clipped to
    // an ellipse 2 pixels smaller than the lid, which stops them short of its rim.
    for (float x : {56.0f, 200.0f})
      c.Fill(Intersect(Ellipse({128, 120}, 98, 68), RoundRect({x, 90}, {10, 40}, 0)), band);
  }
  // Painted last to lie over the seam: closed, it spans y = 104 to 152 across the lid's edge at
  // 130. Open, it moves down 12 pixels to stay on the body. The emblem below uses the same two
  // heights.
  c.FillOutlined(RoundRect({128, open ? 140.0f : 128.0f}, {22, 24}, 6), band, Ink, 4);
  if (star) DrawStar(c, {128, open ? 140.0f : 128.0f}, 16, true);
  else DrawSkull(c, {128, open ? 140.0f : 128.0f}, 34, Hex(0xF5F5F0));
}

void DrawChests(SpriteCatalog& catalog) {
  for (int star = 0; star < 2; ++star) {
    for (int open = 0; open < 2; ++open) {
      Canvas c(256, 256);
      Chest(c, star == 1, open == 1);
      catalog.Add(std::string("Chests/") + (star ? "Star" : "Zombie") + (open ? "_Open" : ""), c, UiSprite());
    }
  }
  // Holds the closed pictures only. The names must match those built in the loop, or WriteManifest
  // reports them as unknown.
  catalog.Group("ChestSprites", {"Chests/Zombie", "Chests/Star"});
}

void DrawShop(SpriteCatalog& catalog) {
  const int bullets[4] = {1, 3, 6, 10};
  for (int k = 0; k < 4; ++k) {
    Canvas c(128, 128);
    int n = bullets[k];
    // Gives 1, 3, 3 and 4 columns for 1, 3, 6 and 10 cartridges.
    int cols = n <= 3 ? n : (n <= 6 ? 3 : 4);
    // Counts down so that the upper rows are painted first and the lower ones overlap them.
    for (int i = n - 1; i >= 0; --i) {
      int row = i / cols, col = i % cols;
      // A last row that is not full is centred by its own count. With ten cartridges the rows hold
      // 4, 4 and 2; in row 2, inRow is 2, so x is 64 - 13 = 51 and 64 + 13 = 77, at y = 88 - 52 =
      // 36.
      int inRow = std::min(cols, n - row * cols);
      float x = 64 + (static_cast<float>(col) - (static_cast<float>(inRow) - 1) / 2) * (n == 1 ? 0 : 26);
      float y = (n == 1 ? 64.0f : 88.0f) - static_cast<float>(row) * 26;
      DrawCartridge(c, {x, y}, n == 1 ? 100.0f : 56.0f, 0.3f);
    }
    // The number is the pack's position, not its content: bullets4 shows ten cartridges.
    catalog.Add("Shop/bullets" + std::to_string(k + 1), c, UiSprite());
  }
  const int vials[3] = {1, 3, 6};
  for (int k = 0; k < 3; ++k) {
    Canvas c(128, 128);
    int n = vials[k];
    // The same stacking as for the cartridges, with three to a row: six vials stand at x = 30, 64
    // and 98, in rows at y = 86 and 50.
    for (int i = n - 1; i >= 0; --i) {
      int row = i / 3, col = i % 3;
      int inRow = std::min(3, n - row * 3);
      float x = 64 + (static_cast<float>(col) - (static_cast<float>(inRow) - 1) / 2) * 34;
      float y = (n == 1 ? 66.0f : 86.0f) - static_cast<float>(row) * 36;
      DrawVial(c, {x, y}, n == 1 ? 104.0f : 60.0f);
    }
    catalog.Add("Shop/antidotes" + std::to_string(k + 1), c, UiSprite());
  }
}

// The Blocks/ sprites named here are not drawn by DrawInterface's own steps, so they have to be in
// the catalog before it runs; otherwise each alias is refused and marks the run as failed. The
// Icons/ ones come from DrawIcons.
void DrawRewardsAndAlmanac(SpriteCatalog& catalog) {
  catalog.Alias("Rewards/rocket", "Blocks/Rocket_Horizontal");
  catalog.Alias("Rewards/bidirectionalRocket", "Blocks/Rocket_Bilinear");
  catalog.Alias("Rewards/magnet", "Icons/Magnet");
  catalog.Alias("Rewards/bullet", "Icons/Bullet");
  catalog.Alias("Rewards/antidote", "Icons/Antidote");
  catalog.Alias("Rewards/battery", "Icons/EnergyFull");

  // The item explanation: the board colour's symbol, an arrow, and what the hero does with it.
  const char* lower[5] = {"red", "green", "blue", "yellow", "purple"};
  for (int i = 0; i < 5; ++i) {
    std::string block = std::string("Blocks/Simple_") + BoardColors()[static_cast<size_t>(i)].name;
    catalog.Alias(std::string("Almanac/Items/") + lower[i], block);
    catalog.Alias(std::string("Almanac/Items/") + lower[i] + "_small", block);
    Canvas c(256, 128);
    c.Fill(RoundRect({128, 64}, {124, 60}, 24), Color{0, 0, 0, 0.25f});
    DrawColorTile(c, i, {56, 64}, 84);
    DrawColorSymbol(c, i, {56, 66}, 56);
    c.FillOutlined(Union(RoundRect({118, 64}, {16, 7}, 3), Polygon({{130, 48}, {150, 64}, {130, 80}})), Hex(0xFFFFFF),
                   Ink, 3);
    // Centre of the right-hand drawing, beyond the arrow, whose tip ends at x = 150. The wave and
    // bomb cases use positions of their own.
    Vec2 e{200, 64};
    switch (i) {
      case 0: c.FillOutlined(Union(RoundRect(e, {12, 36}, 5), RoundRect(e, {36, 12}, 5)), Hex(0x66BB6A), Ink, 4); break;
      case 1:
        c.FillOutlined(RoundRect(e, {40, 7}, 6), Hex(0x76FF03), Hex(0x1B5E20), 3);
        c.Fill(RoundRect(e, {40, 2.5f}, 2), Hex(0xFFFFFF));
        break;
      case 2:
        for (float r : {16.0f, 30.0f, 44.0f}) c.Fill(Arc({170, 64}, r, Pi * 0.25f, Pi * 0.75f, 8), Hex(0x90CAF9));
        break;
      case 3: DrawCartridge(c, e, 72, Pi / 2); break;
      default: DrawBomb(c, {196, 72}, 28); break;
    }
    catalog.Add(std::string("Almanac/Items/") + lower[i] + "_info", c, UiSprite());
  }
}
}  // namespace

// DrawIcons must come before DrawRewardsAndAlmanac, which aliases three of its icons. DrawBoosts,
// DrawChests and DrawShop alias nothing from the other steps, so their place in the sequence only
// sets the order of the manifest entries.
void DrawInterface(SpriteCatalog& catalog) {
  DrawButtons(catalog);
  DrawPanels(catalog);
  DrawBars(catalog);
  DrawIcons(catalog);
  DrawBoosts(catalog);
  DrawChests(catalog);
  DrawShop(catalog);
  DrawRewardsAndAlmanac(catalog);
}

}  // namespace Art
