// The five heroes, 256 x 256 pixels, facing right towards the zombies, in each of their skins.
// A hero keeps its silhouette (headgear, build, weapon) in every skin; a skin changes the accent
// colour of scarf, trim and armband, adds shoulder pads from skin 3, a cape from skin 6 and a gold
// aura in the last skin, so that higher skins read as stronger.
#include <cmath>
#include <string>
#include <vector>

#include "app/tools/art/Art.h"
#include "app/tools/art/Figure.h"

namespace Art {
namespace {
// The kind of headgear also decides chest details in DrawHero: a medic cap adds a red cross and a
// heavy helmet adds armour stripes. A second hero given the same headgear gets them too.
enum class Gear { Helmet, MedicCap, WideHat, HeavyHelmet, Cap };
enum class Weapon { Rifle, Pistol, Sniper, Minigun, Crossbow };

// The look of one hero. The four colours are 0xRRGGBB, and skin here is the flesh colour, unlike
// the skin index passed to DrawHero. width stretches the torso sideways (1.3 turns its half width
// of 30 into 39). skins is the number of pictures to draw and must stay within the ten entries of
// Accents.
struct HeroLook {
  uint32_t uniform, pants, skin, gear;
  Gear headgear;
  Weapon weapon;
  float width;
  int skins;
};

// The position in this list is the number in the sprite name, so reordering the rows renames the
// heroes. The last value of each row has to agree with SkinCounts in HeroSkeletons.cpp, or
// skeletons would refer to pictures that do not exist.
const std::vector<HeroLook>& Heroes() {
  static const std::vector<HeroLook> heroes = {
      {0x6B8E23, 0x4B5320, 0xF1C27D, 0x3B5323, Gear::Helmet, Weapon::Rifle, 1.0f, 5},
      {0xECEFF1, 0x90A4AE, 0xC68642, 0xFAFAFA, Gear::MedicCap, Weapon::Pistol, 0.95f, 10},
      {0x8D6E63, 0x5D4037, 0xFFDBAC, 0x4E342E, Gear::WideHat, Weapon::Sniper, 0.95f, 10},
      {0x546E7A, 0x37474F, 0x8D5524, 0x455A64, Gear::HeavyHelmet, Weapon::Minigun, 1.3f, 10},
      {0xE65100, 0x33691E, 0xE0AC69, 0x212121, Gear::Cap, Weapon::Crossbow, 1.0f, 10},
  };
  return heroes;
}

// Indexed by the skin number. A hero with five skins uses the first five, so its last skin keeps
// an orange accent while the gold parts come from DrawHero.
const uint32_t Accents[10] = {0x9E9E9E, 0x43A047, 0x1E88E5, 0x8E24AA, 0xFB8C00,
                              0xE53935, 0x00ACC1, 0xEC407A, 0xCFD8DC, 0xFFC107};
const Color Ink = Hex(0x1A1A22);

// The parts are placed relative to the hand and reach towards +x, the way the hero faces. DrawHero
// paints the arm and fist afterwards, which cover the grip.
void DrawWeapon(Canvas& c, Weapon w, Vec2 hand, float line) {
  Color metal = Hex(0x37474F), wood = Hex(0x8D6E63);
  switch (w) {
    case Weapon::Rifle:
      c.FillOutlined(RoundRect({hand.x + 30, hand.y - 4}, {44, 7}, 3), metal, Ink, line);
      c.FillOutlined(
          Polygon(
              {{hand.x - 22, hand.y - 8}, {hand.x, hand.y - 8}, {hand.x + 4, hand.y + 4}, {hand.x - 20, hand.y + 16}}),
          wood, Ink, line);
      c.FillOutlined(RoundRect({hand.x + 22, hand.y + 10}, {5, 10}, 2), metal, Ink, line);
      break;
    case Weapon::Pistol:
      c.FillOutlined(RoundRect({hand.x + 18, hand.y - 6}, {20, 7}, 3), metal, Ink, line);
      c.FillOutlined(RoundRect({hand.x + 4, hand.y + 6}, {6, 11}, 2), Hex(0x5D4037), Ink, line);
      break;
    case Weapon::Sniper:
      c.FillOutlined(RoundRect({hand.x + 36, hand.y - 4}, {48, 5}, 2), metal, Ink, line);
      c.FillOutlined(RoundRect({hand.x + 18, hand.y - 16}, {16, 6}, 4), Hex(0x263238), Ink, line);
      c.Fill(Circle({hand.x + 32, hand.y - 16}, 3.5f), Hex(0x4FC3F7));
      c.FillOutlined(
          Polygon(
              {{hand.x - 26, hand.y - 8}, {hand.x, hand.y - 8}, {hand.x + 2, hand.y + 4}, {hand.x - 24, hand.y + 14}}),
          wood, Ink, line);
      break;
    case Weapon::Minigun:
      // The barrels go first, so that the housing covers their rear ends and the muzzle plate
      // their tips.
      for (float dy : {-10.0f, 0.0f, 10.0f})
        c.FillOutlined(RoundRect({hand.x + 50, hand.y + dy}, {36, 4.5f}, 2), metal, Ink, line * 0.8f);
      c.FillOutlined(RoundRect({hand.x + 10, hand.y}, {24, 18}, 6), Hex(0x455A64), Ink, line);
      c.FillOutlined(RoundRect({hand.x + 86, hand.y}, {5, 16}, 2), Hex(0x263238), Ink, line);
      c.FillOutlined(RoundRect({hand.x + 4, hand.y + 22}, {14, 8}, 3), Hex(0xFFB300), Ink, line);
      break;
    case Weapon::Crossbow:
      c.FillOutlined(RoundRect({hand.x + 26, hand.y}, {36, 5}, 2), wood, Ink, line);
      c.FillOutlined(Arc({hand.x + 40, hand.y + 2}, 30, Pi * 0.15f, Pi * 0.85f, 6), metal, Ink, line);
      c.FillOutlined(Arc({hand.x + 40, hand.y - 2}, 30, -Pi * 0.85f, -Pi * 0.15f, 6), metal, Ink, line);
      // The string joins the tips of the left arc: sin(0.15 pi) is about 0.45, so with radius 30
      // the tips lie some 13.5 left of the arc's centre. A change of the arc's radius or angles
      // has to be repeated here.
      c.Fill(Capsule({hand.x + 40 - 30 * 0.45f, hand.y - 26}, {hand.x + 40 - 30 * 0.45f, hand.y + 26}, 1.2f),
             Hex(0xECEFF1));
      c.FillOutlined(Polygon({{hand.x + 66, hand.y - 6}, {hand.x + 78, hand.y}, {hand.x + 66, hand.y + 6}}),
                     Hex(0xB0BEC5), Ink, line * 0.7f);
      break;
  }
}

// Caps and domes are discs cut flat by a rectangle. The fixed offsets are fitted to the head
// radius of 34 that DrawHero passes, so another radius would shift the cuts.
void DrawHeadgear(Canvas& c, const HeroLook& h, Vec2 head, float r, Color accent, float line) {
  Color gear = Hex(h.gear);
  switch (h.headgear) {
    case Gear::Helmet: {
      Shape dome = Intersect(Circle({head.x, head.y - 4}, r + 6), RoundRect({head.x, head.y - 20}, {r + 10, r - 4}, 0));
      c.FillOutlined(dome, VerticalGradient(head.y - r - 10, Shade(gear, 1.3f), head.y, Shade(gear, 0.85f)), Ink, line);
      c.FillOutlined(RoundRect({head.x + 4, head.y - 8}, {r + 10, 5}, 3), Shade(gear, 0.9f), Ink, line);
      c.Fill(RoundRect({head.x, head.y - 22}, {r, 3}, 1), accent);
      break;
    }
    case Gear::MedicCap: {
      // With r = 34 the rectangle ends at head.y - 2, the height of the disc's centre, which
      // leaves exactly the upper half of the disc.
      Shape cap = Intersect(Circle({head.x, head.y - 2}, r + 3), RoundRect({head.x, head.y - 26}, {r + 6, r - 10}, 0));
      c.FillOutlined(cap, gear, Ink, line);
      c.FillOutlined(RoundRect({head.x + 14, head.y - 12}, {r - 4, 4}, 3), Shade(gear, 0.9f), Ink, line);
      c.Fill(Union(RoundRect({head.x, head.y - 26}, {3.5f, 9}, 1), RoundRect({head.x, head.y - 26}, {9, 3.5f}, 1)),
             Hex(0xE53935));
      break;
    }
    case Gear::WideHat: {
      c.FillOutlined(Ellipse({head.x + 2, head.y - 16}, r + 26, 8), gear, Ink, line);
      c.FillOutlined(RoundRect({head.x, head.y - 30}, {r - 6, 16}, 10), Shade(gear, 1.1f), Ink, line);
      c.Fill(RoundRect({head.x, head.y - 20}, {r - 6, 4}, 1), accent);
      break;
    }
    case Gear::HeavyHelmet: {
      // The rectangle reaches down to head.y + 24, so this dome hides the eye and brow painted
      // before it, and the visor below takes their place.
      Shape dome = Intersect(Circle({head.x, head.y}, r + 8), RoundRect({head.x, head.y - 12}, {r + 10, r + 2}, 0));
      c.FillOutlined(dome, VerticalGradient(head.y - r - 10, Hex(0xB0BEC5), head.y + 10, Hex(0x546E7A)), Ink, line);
      c.FillOutlined(RoundRect({head.x + 12, head.y - 2}, {r - 6, 7}, 4), Hex(0x263238), Ink, line);
      c.Fill(RoundRect({head.x + 14, head.y - 3}, {r - 12, 2.5f}, 1), Mix(accent, Hex(0xFFFFFF), 0.3f));
      break;
    }
    case Gear::Cap: {
      Shape cap = Intersect(Circle({head.x, head.y - 2}, r + 3), RoundRect({head.x, head.y - 24}, {r + 6, r - 10}, 0));
      c.FillOutlined(cap, gear, Ink, line);
      c.FillOutlined(Ellipse({head.x + r, head.y - 14}, 20, 5), Shade(gear, 1.4f), Ink, line);
      c.Fill(Circle({head.x - 4, head.y - 28}, 5), accent);
      break;
    }
  }
}

// Paints from back to front, each part over the earlier ones, so the order of the steps decides
// what overlaps what. skin must be from 0 to h.skins - 1.
void DrawHero(Canvas& c, const HeroLook& h, int skin) {
  Color uniform = Hex(h.uniform), pants = Hex(h.pants), flesh = Hex(h.skin);
  Color accent = Hex(Accents[skin]);
  bool gold = skin == 9;
  // Gold marks the last skin: index 9 of ten, or index 4 of five. A hero with any other number of
  // skins needs its own case here.
  if (h.skins == 5 && skin == 4) gold = true;
  float line = 4;
  float w = h.width;
  Vec2 head{132, 78};
  float r = 34;

  // The aura comes first to stay behind the figure. Disc and gradient share the radius 112, so the
  // glow has faded to alpha 0 at the rim and shows no hard edge.
  if (gold)
    c.Fill(Circle({128, 140}, 112),
           RadialGradient({128, 140}, 112, Color{1, 0.85f, 0.3f, 0.55f}, Color{1, 0.85f, 0.3f, 0}));
  // The gold test gives the five-skin hero a cape as well, since its last index, 4, is below 6.
  if (skin >= 6 || gold)
    c.FillOutlined(Polygon({{110, 100}, {146, 100}, {160, 222}, {84, 216}}), Shade(accent, 0.85f), Ink, line);
  // Back arm, legs and boots.
  c.FillOutlined(Capsule({140, 114}, {168, 140}, 10), Shade(uniform, 0.8f), Ink, line);
  // The legs start at y = 172 while the torso reaches down to 180, so the torso painted next hides
  // their round tops.
  c.FillOutlined(Capsule({118, 172}, {112, 224}, 12), Shade(pants, 0.85f), Ink, line);
  c.FillOutlined(Capsule({140, 172}, {146, 224}, 12), pants, Ink, line);
  c.FillOutlined(RoundRect({116, 232}, {16, 8}, 5), Hex(0x3E2723), Ink, line);
  c.FillOutlined(RoundRect({152, 232}, {16, 8}, 5), Hex(0x3E2723), Ink, line);
  // Torso.
  Shape torso = RoundRect({130, 140}, {30 * w, 40}, 14);
  c.FillOutlined(torso, VerticalGradient(100, Shade(uniform, 1.12f), 180, Shade(uniform, 0.82f)), Ink, line);
  c.Fill(RoundRect({130, 174}, {30 * w, 6}, 3), Hex(0x4E342E));
  c.FillOutlined(RoundRect({130, 174}, {7, 6}, 2), gold ? Hex(0xFFD54F) : Hex(0xBDBDBD), Ink, 2);
  if (h.headgear == Gear::MedicCap)
    c.Fill(Union(RoundRect({130, 136}, {5, 14}, 1), RoundRect({130, 136}, {14, 5}, 1)), Hex(0xE53935));
  if (h.weapon == Weapon::Crossbow)
    c.FillOutlined(Polygon({{106, 104}, {154, 104}, {150, 170}, {110, 170}}), Hex(0xFF6F00), Ink, 3);
  if (h.headgear == Gear::HeavyHelmet)
    for (float y : {124.0f, 146.0f}) c.Fill(RoundRect({130, y}, {30 * w - 6, 3}, 1), Color{0, 0, 0, 0.25f});
  // Skin marks: a scarf in the accent colour and rank chevrons (one per skin step, up to three rows).
  c.FillOutlined(RoundRect({132, 104}, {24, 7}, 5), accent, Ink, 3);
  if (skin >= 3 || gold) {
    c.FillOutlined(Ellipse({104, 110}, 18, 11), Mix(accent, Hex(0xFFFFFF), 0.2f), Ink, 3);
    c.FillOutlined(Ellipse({158, 110}, 18, 11), Mix(accent, Hex(0xFFFFFF), 0.2f), Ink, 3);
  }
  // The count starts again at one whenever a new tier of gear appears: skins 0, 1, 2 show one,
  // two, three chevrons, and skin 3, the first with shoulder pads, shows one.
  int chevrons = skin % 3 + 1;
  for (int k = 0; k < chevrons; ++k) {
    // The third row starts at y = 158 and ends at 167, just above the belt's top edge at 168, so
    // there is no room for a fourth.
    float y = 142 + static_cast<float>(k) * 8;
    c.Fill(Polygon({{102, y}, {110, y + 5}, {118, y}, {118, y + 4}, {110, y + 9}, {102, y + 4}}),
           gold ? Hex(0xFFD54F) : accent);
  }
  // Neck and head, looking right.
  c.FillOutlined(Capsule({130, 108}, {132, 96}, 10), Shade(flesh, 0.9f), Ink, line);
  c.FillOutlined(Circle(head, r), VerticalGradient(head.y - r, Shade(flesh, 1.08f), head.y + r, Shade(flesh, 0.9f)),
                 Ink, line);
  c.FillOutlined(Circle({head.x - 26, head.y + 4}, 8), Shade(flesh, 0.9f), Ink, 3);
  c.Fill(Ellipse({head.x + 12, head.y + 2}, 5, 6.5f), Ink);
  c.Fill(Circle({head.x + 13.5f, head.y}, 1.8f), Hex(0xFFFFFF));
  c.Fill(Capsule({head.x + 4, head.y - 10}, {head.x + 20, head.y - 12}, 2.5f), Ink);
  // Angles run clockwise from up, so this is the lower right quarter of a circle: a half smile on
  // the side the hero faces.
  c.Fill(Arc({head.x + 14, head.y + 14}, 8, Pi * 0.55f, Pi * 0.95f, 3), Shade(flesh, 0.55f));
  DrawHeadgear(c, h, head, r, accent, line);
  // Front arm holding the weapon forward.
  Vec2 hand{170, 142};
  // The weapon comes before the sleeve and fist, so that the hand closes over its grip. The three
  // share the point hand and have to move together.
  DrawWeapon(c, h.weapon, hand, 3.5f);
  c.FillOutlined(Capsule({122, 116}, hand, 11), uniform, Ink, line);
  c.FillOutlined(RoundRect({126, 118}, {10, 8}, 4), accent, Ink, 3);
  c.FillOutlined(Circle(hand, 10), flesh, Ink, line);
}
}  // namespace

// Adds 45 pictures, five for the first hero and ten for each of the other four. The names are the
// ones WriteHeroSkeletons puts into the skeleton files.
void DrawHeroes(SpriteCatalog& catalog) {
  for (size_t i = 0; i < Heroes().size(); ++i) {
    const HeroLook& h = Heroes()[i];
    for (int s = 0; s < h.skins; ++s) {
      Canvas c(256, 256);
      DrawHero(c, h, s);
      catalog.Add("Heroes/Hero" + std::to_string(i) + "_Skin" + std::to_string(s), c, CharacterSprite());
    }
    // The header's avatar: the first skin, centred in its circle rather than standing on its feet.
    SpriteSettings avatar = CharacterSprite();
    avatar.pivot = {0.5f, 0.5f};
    // The avatar refers to the picture of skin 0, so each hero needs at least one skin.
    catalog.Alias("HeroAvatars/Hero" + std::to_string(i), "Heroes/Hero" + std::to_string(i) + "_Skin0", avatar);
  }
}

}  // namespace Art
