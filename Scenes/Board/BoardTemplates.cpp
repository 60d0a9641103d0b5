/*
 * Builds the puzzle board's objects from code: pieces, obstacles, the lightning bolt and the grid
 * with its tile maps. RegisterBoardTemplates stores a builder for each under a name, and the Wire
 * functions later fetch templates by those names and put them, with sprites and tiles, into the
 * factory, the registry and the grid. Registration therefore has to come before WireBlockFactory
 * and WireGrid. Pictures and slot tiles go through a lookup that falls back to a coloured square,
 * so the board can be drawn without its art.
 */
#include "Scenes/Board/BoardTemplates.h"

#include "Scenes/Board/BoardSprites.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "GrimletLevels/Scripts/Branch.h"
#include "GrimletLevels/Scripts/Canon.h"
#include "GrimletLevels/Scripts/Converter.h"
#include "GrimletLevels/Scripts/MiniRocket.h"
#include "Scripts/Game/Factory/BlockFactory.h"
#include "Scripts/Game/Factory/BlockKindTable.h"
#include "Scripts/Game/Grid/Blocks/Brick.h"
#include "Scripts/Game/Grid/Blocks/Collectibles.h"
#include "Scripts/Game/Grid/Blocks/Magnet.h"
#include "Scripts/Game/Grid/Blocks/Rocket.h"
#include "Scripts/Game/Grid/Blocks/SimpleBlock.h"
#include "Scripts/Game/Grid/Blocks/Slime.h"
#include "Scripts/Game/Grid/Blocks/Stone.h"
#include "Scripts/Game/Grid/Blocks/TeddyBear.h"
#include "Scripts/Game/Grid/Blocks/WhiteRock.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Grid/Obstacle.h"
#include "Scripts/Game/Grid/Totem.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Utilities/SpineController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/LightningBoltScript.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/skeletal/SkeletonAnimation.h"

namespace MF::Scenes {

using Engine::Color;
using Engine::GameObject;
using Factory::BlockMakeParams;
using Factory::BlockMakeType;

namespace {

// Layout of a piece: its picture covers most of a cell.
constexpr float kPieceSize = 0.9f;
// Obstacles draw above the pieces, whose own parts use orders -1 to 1, and below the bolt at 110.
constexpr int kObstacleOrder = 20;

// At 100 pixels per unit the rectangle comes out as w by h world units: a piece of 0.9 becomes 90
// pixels. The pivot is the centre.
std::shared_ptr<const Engine::Sprite> Square(float w, float h, const std::string& name) {
  return Engine::Sprite::Create("", Engine::Rect(0, 0, 100 * w, 100 * h), {0.5f, 0.5f}, 100, name);
}

// Magnets, mini rockets and converters pass their subtypes here too, so their colours have to be
// numbered like those of Kinds::Simple. A number without a name gives "None".
const char* ColourName(int colour) {
  const char* name = Kinds::NameOf(static_cast<Kinds::Simple>(colour));
  return name ? name : "None";
}

// Used only as the fallback tint for missing art. Colours run from 1 to 5; other numbers get light
// grey.
Color ColourOf(int colour) {
  switch (colour) {
    case 1: return {0.86f, 0.2f, 0.2f};
    case 2: return {0.25f, 0.75f, 0.3f};
    case 3: return {0.2f, 0.45f, 0.9f};
    case 4: return {0.95f, 0.85f, 0.2f};
    case 5: return {0.6f, 0.3f, 0.8f};
    default: return {0.8f, 0.8f, 0.8f};
  }
}

// A picture child: the art's sprite of that name, or a plain square of the fallback colour and
// size while the art has none.
Engine::SpriteRenderer* AddPicture(GameObject& parent, const std::string& name, const std::string& spriteName,
                                   Color fallback, float w, float h, int order, Engine::Vector3 offset = {}) {
  auto* go = GameObject::Create(name, parent.transform());
  go->transform()->localPosition = offset;
  auto* sr = go->AddComponent<Engine::SpriteRenderer>();
  // Size and tint apply to the fallback square only; real art keeps its own size and the
  // renderer's default colour.
  if (auto art = BoardSprite(spriteName)) {
    sr->sprite = art;
  } else {
    sr->sprite = Square(w, h, name);
    sr->color = fallback;
  }
  sr->sortingOrder = order;
  return sr;
}

// The parts every piece has: the tag and layer the board and the pointer look for, a collider
// for picking and its picture.
template <class T>
T* MakePiece(GameObject& root, const std::string& spriteName, Color fallback) {
  // T has to offer a Sprite field that takes the renderer. The builders set the fields of the
  // particular kind on the returned component afterwards.
  root.tag = "Block";
  root.layer = Engine::LayerMask::NameToLayer("Block");
  // At a slot pitch of 1.1, a collider of 0.9 leaves a gap of 0.2 between the colliders of
  // neighbouring pieces.
  root.AddComponent<Engine::BoxCollider2D>()->size = {kPieceSize, kPieceSize};
  auto* sprite = AddPicture(root, "Sprite", spriteName, fallback, kPieceSize, kPieceSize, 0);
  // The layer belongs to each object, so the picture child is given the root's layer explicitly.
  sprite->gameObject()->layer = root.layer;
  auto* piece = root.AddComponent<T>();
  piece->Sprite = sprite;
  return piece;
}

// A hidden child standing for an effect or animation that shows later.
Engine::GameObject* Hidden(GameObject& root, const std::string& name, const std::string& spriteName, Color fallback,
                           float size = kPieceSize) {
  // Order 1 puts the effect over the piece's picture at 0. The child is complete but inactive, so
  // showing it later only takes activating the returned object.
  auto* sr = AddPicture(root, name, spriteName, fallback, size, size, 1);
  sr->gameObject()->SetActive(false);
  return sr->gameObject();
}

// A child drawn by a board skeleton (content/Skeletons/Board/<name>.json) with the controller
// that plays it; hidden ones stand for a break that shows later.
SpineController* AddSkeleton(GameObject& root, const std::string& name, int order, bool visible) {
  // The controller is returned even when the object starts inactive, so the piece can keep it and
  // show the object when its break begins.
  auto* go = GameObject::Create("Spine", root.transform());
  go->layer = root.layer;
  auto* skeleton = go->AddComponent<Engine::SkeletonAnimation>();
  skeleton->skeletonDataName = std::string("Board/") + name;
  skeleton->sortingOrder = order;
  auto* spine = go->AddComponent<SpineController>();
  spine->SetUI(false);
  go->SetActive(visible);
  return spine;
}

// A piece that its skeleton draws: the plain picture stays hidden.
template <class T>
void DrawnBySkeleton(T& piece, GameObject& root, const std::string& name) {
  // Only the picture's object is switched off; piece.Sprite still points at its renderer, so code
  // that uses the field finds it set.
  if (piece.Sprite) piece.Sprite->gameObject()->SetActive(false);
  piece._spineController = AddSkeleton(root, name, 0, true);
}

// The lightning bolt a magnet draws to each of its targets.
void BuildBolt(GameObject& root) {
  // Serves both as the registered bolt template and as the builder of the template each magnet
  // carries.
  auto* line = root.AddComponent<Engine::LineRenderer>();
  line->SetWidth(0.12f);
  line->startColor = Color(0.75f, 0.9f, 1.0f);
  line->endColor = Color(1.0f, 1.0f, 1.0f, 0.8f);
  line->sortingOrder = 110;
  root.AddComponent<Engine::LightningBoltScript>();
}

// Chooses the builder for one kind and subtype. The closures copy the subtype number, because they
// outlive the parameters passed in. Each casts that number to the enum of its own kind, so the
// same number means different things: 1 is a colour for a simple block and a stage for a stone.
Engine::Template::Builder BlockBuilder(const BlockMakeParams& p) {
  const int sub = p.SubType._value;
  const Color orange(1.0f, 0.55f, 0.1f);
  switch (p.BlockType) {
    case BlockMakeType::Simple:
      return [sub](GameObject& r) {
        auto* b = MakePiece<SimpleBlock>(r, std::string("Blocks/Simple_") + ColourName(sub), ColourOf(sub));
        b->_type = static_cast<Kinds::Simple>(sub);
        b->CanShake = true;
        // The glow lies behind the picture at order -1. Its fallback square is 1.0 wide against
        // 0.9 for the piece, so a rim of 0.05 shows on each side once it is activated.
        auto* glow = AddPicture(r, "Glow", "Blocks/Glow", Color(1, 1, 1, 0.5f), 1.0f, 1.0f, -1);
        glow->gameObject()->SetActive(false);
        b->_glowSprite = glow;
      };
    case BlockMakeType::Rocket:
      return [sub, orange](GameObject& r) {
        const char* axis = Kinds::NameOf(static_cast<Kinds::Rocket>(sub));
        auto* b = MakePiece<Rocket>(r, std::string("Blocks/Rocket_") + (axis ? axis : "None"), orange);
        b->_type = static_cast<Kinds::Rocket>(sub);
        b->_lineAnimObject = Hidden(r, "Line", "Effects/Spark", Color(1, 1, 0.6f, 0.5f));
        b->_lineAnimObject2 = Hidden(r, "Line2", "Effects/Spark", Color(1, 1, 0.6f, 0.5f));
        // The four halves share one object name, so the fields are what tells them apart.
        for (auto* e : {&b->_effectObject1, &b->_effectObject2, &b->_effectObject3, &b->_effectObject4})
          *e = Hidden(r, "Effect", "Effects/RocketHalf", orange);
      };
    case BlockMakeType::Magnet:
      return [sub](GameObject& r) {
        auto* b = MakePiece<Magnet>(r, std::string("Blocks/Magnet_") + ColourName(sub), ColourOf(sub));
        b->_type = static_cast<Kinds::Magnet>(sub);
        // Made straight from the builder, not looked up by name, so a magnet does not depend on
        // the bolt being registered, which RegisterBoardTemplates does last.
        b->_boltTemplate = Engine::Template(kBoltTemplateName, &BuildBolt);
      };
    case BlockMakeType::Stone:
      return [sub](GameObject& r) {
        // Each higher stage has a darker fallback: subtype 0 gives 0.55, 1 gives 0.45 and 2 gives
        // 0.35.
        const float shade = 0.55f - 0.1f * static_cast<float>(sub);
        const char* stage = Kinds::NameOf(static_cast<Kinds::Stone>(sub));
        auto* b =
            MakePiece<Stone>(r, std::string("Blocks/Stone_") + (stage ? stage : "Full"), Color(shade, shade, shade));
        // The current and the initial stage start out equal, both taken from the subtype.
        b->_type = b->_initialStoneType = static_cast<Kinds::Stone>(sub);
        // Unlike the slime and the teddy bear, the stone is drawn by its plain picture; this
        // skeleton stays hidden at order 1, ready to play over it.
        b->_spineController = AddSkeleton(r, "Stone", 1, false);
      };
    case BlockMakeType::Brick:
      return [](GameObject& r) { MakePiece<Brick>(r, "Blocks/Brick", Color(0.65f, 0.3f, 0.2f)); };
    case BlockMakeType::Slime:
      return [](GameObject& r) {
        // MakePiece runs first, since DrawnBySkeleton hides the picture it created and then fills
        // the piece's spine controller.
        DrawnBySkeleton(*MakePiece<Slime>(r, "Blocks/Slime", Color(0.5f, 0.9f, 0.3f, 0.85f)), r, "Slime");
      };
    case BlockMakeType::TeddyBear:
      return [](GameObject& r) {
        DrawnBySkeleton(*MakePiece<TeddyBear>(r, "Blocks/TeddyBear_Closed", Color(0.7f, 0.5f, 0.3f)), r, "TeddyBear");
      };
    case BlockMakeType::Collectible:
      return [sub](GameObject& r) {
        const char* item = Kinds::NameOf(static_cast<Kinds::Collectible>(sub));
        auto* b = MakePiece<Collectibles>(r, std::string("Blocks/Collectible_") + (item ? item : "None"),
                                          Color(1.0f, 0.8f, 0.6f));
        b->_type = static_cast<Kinds::Collectible>(sub);
        // The arrow starts visible. Its fallback is 0.15 high and centred 0.4 below the middle, so
        // it spans -0.475 to -0.325 and reaches just past the piece's lower edge at -0.45.
        b->_arrowObject =
            AddPicture(r, "Arrow", "Blocks/CollectibleArrow", Color(1, 1, 1), 0.3f, 0.15f, 1, {0, -0.4f, 0})
                ->gameObject();
      };
    case BlockMakeType::WhiteRock:
      return [sub](GameObject& r) {
        // Two looks only: subtype 0 is nearly white, anything else slightly darker.
        const float shade = sub == 0 ? 0.95f : 0.8f;
        const char* stage = Kinds::NameOf(static_cast<Kinds::WhiteRock>(sub));
        auto* b = MakePiece<WhiteRock>(r, std::string("Blocks/WhiteRock_") + (stage ? stage : "Full"),
                                       Color(shade, shade, shade));
        b->_type = b->_initialRockType = static_cast<Kinds::WhiteRock>(sub);
        b->_spineController = AddSkeleton(r, "WhiteRock", 1, false);
      };
    case BlockMakeType::MiniRocket:
      return [sub](GameObject& r) {
        // The picture name is fixed to the horizontal look, so it has to agree with the direction
        // set below; changing one means changing the other.
        auto* b = MakePiece<MiniRocket>(r, std::string("Blocks/MiniRocket_") + ColourName(sub) + "_Horizontal",
                                        ColourOf(sub));
        b->_type = static_cast<Kinds::MiniRocket>(sub);
        b->_direction = Kinds::MiniRocketDirection::Horizontal;
        b->_lineAnimObject = Hidden(r, "Line", "Effects/Spark", Color(1, 1, 0.6f, 0.5f));
        b->_effectObject1 = Hidden(r, "Effect1", "Effects/RocketHalf", ColourOf(sub));
        b->_effectObject2 = Hidden(r, "Effect2", "Effects/RocketHalf", ColourOf(sub));
      };
    case BlockMakeType::Converter:
      return [sub](GameObject& r) {
        auto* b = MakePiece<Converter>(r, std::string("Blocks/Converter_") + ColourName(sub), ColourOf(sub));
        b->_type = static_cast<Kinds::Converter>(sub);
      };
    case BlockMakeType::Canon:
      return [sub](GameObject& r) {
        const char* axis = Kinds::NameOf(static_cast<Kinds::Canon>(sub));
        auto* b =
            MakePiece<Canon>(r, std::string("Blocks/Canon_") + (axis ? axis : "Vertical"), Color(0.35f, 0.25f, 0.2f));
        b->_type = static_cast<Kinds::Canon>(sub);
        // The balls start hidden at the piece's centre, as Hidden gives them no offset. The loop
        // count has to match the slots of _canonBalls that are to be filled.
        for (int i = 0; i < 3; ++i)
          b->_canonBalls[static_cast<size_t>(i)] = Hidden(r, "Ball", "Blocks/CanonBall", Color(0.1f, 0.1f, 0.1f), 0.3f);
        b->_effectObject1 = Hidden(r, "Effect1", "Effects/CanonBlast", Color(1, 0.5f, 0.1f));
        b->_effectObject2 = Hidden(r, "Effect2", "Effects/CanonBlast", Color(1, 0.5f, 0.1f));
      };
    // A kind added to the accepted pairs needs its own case above, since RegisterBoardTemplates
    // registers whatever builder comes back.
    default: return {};
  }
}

// An obstacle; breakSkeleton names its break animation's skeleton, empty for the kinds that go at
// once.
template <class T>
Engine::Template::Builder ObstacleBuilder(Kinds::Obstacle kind, const std::string& spriteName,
                                          const std::string& breakSkeleton, Color fallback) {
  // The strings are captured by value: the arguments are temporaries of the registering call and
  // are gone when the builder runs. Unlike a piece, an obstacle gets no tag, layer or collider
  // here, and its fallback covers a full unit.
  return [kind, spriteName, breakSkeleton, fallback](GameObject& root) {
    auto* sprite = AddPicture(root, "Sprite", spriteName, fallback, 1.0f, 1.0f, kObstacleOrder);
    auto* o = root.AddComponent<T>();
    o->SetObstacleType(kind);
    o->_sprite = sprite;
    // The break skeleton shares the picture's order and starts hidden. Without a skeleton name the
    // spine controller is left as the component set it.
    if (!breakSkeleton.empty()) o->_spineController = AddSkeleton(root, breakSkeleton, kObstacleOrder, false);
  };
}

void BuildBranch(GameObject& root) {
  const Color wood(0.45f, 0.3f, 0.15f);
  // An edge of 0.55 is half the slot pitch of 1.1, so a fallback bar is centred on the border
  // between two slots and reaches 0.06 into each.
  constexpr float thin = 0.12f, edge = 0.55f;
  auto* b = root.AddComponent<Branch>();
  b->SetObstacleType(Kinds::Obstacle::Branch);
  // The art draws each wall on its side of a whole cell; the fallback bars sit on the sides.
  const bool art = BoardSprite("Obstacles/Branch_Top") != nullptr;
  // The top wall's picture decides for all four: when it exists, every wall sits at the centre and
  // relies on its art for the position. The four pictures therefore belong in the manifest
  // together.
  auto wall = [&](const char* name, const char* sprite, float w, float h, Engine::Vector3 at) {
    return AddPicture(root, name, sprite, wood, w, h, kObstacleOrder, art ? Engine::Vector3{} : at)->gameObject();
  };
  b->_branchObjectTop = wall("Top", "Obstacles/Branch_Top", 1.1f, thin, {0, edge, 0});
  b->_branchObjectBottom = wall("Bottom", "Obstacles/Branch_Bottom", 1.1f, thin, {0, -edge, 0});
  b->_branchObjectLeft = wall("Left", "Obstacles/Branch_Left", thin, 1.1f, {-edge, 0, 0});
  b->_branchObjectRight = wall("Right", "Obstacles/Branch_Right", thin, 1.1f, {edge, 0, 0});
  // Applied last, when the four wall objects are assigned, so that the template starts from an
  // empty wall set.
  b->SetBranch({});
}

void BuildGrid(GameObject& root) {
  // WireGrid finds the children made here by name, so "Tiles", its three maps and "Obstacles" have
  // to keep the same names in both functions.
  root.AddComponent<Grid>();
  auto* tiles = GameObject::Create("Tiles", root.transform());
  // The tile cells match the slot pitch (1 + 0.1).
  tiles->transform()->localScale = {1.1f, 1.1f, 1};
  auto map = [tiles](const char* name, int order) {
    auto* m = GameObject::Create(name, tiles->transform())->AddComponent<Engine::Tilemap>();
    m->sortingOrder = order;
    return m;
  };
  // Negative orders keep the maps behind the pieces, whose lowest part is the glow at -1. The
  // frame covers the background, which covers the backing.
  map("Frame", -8);
  map("Background", -9);
  map("Backing", -10);
  GameObject::Create("Obstacles", root.transform());
}

// The tint goes only with the fallback square; a tile made from art is left uncoloured.
std::shared_ptr<const Engine::Tile> TileOf(const std::string& spriteName, Color fallback) {
  if (auto art = BoardSprite(spriteName)) return Engine::Tile::FromSprite(art);
  return Engine::Tile::FromSprite(Square(1, 1, spriteName), fallback);
}

}  // namespace

// The subtype goes in as its number, so pairs of one kind differ only in the last part.
// Registering and wiring both take the name from here, which keeps them in step. A kind without a
// name becomes "?".
std::string BlockTemplateName(const BlockMakeParams& params) {
  const char* kind = Factory::NameOf(params.BlockType);
  return std::string("Block/") + (kind ? kind : "?") + "/" + std::to_string(params.SubType._value);
}

void RegisterBoardTemplates() {
  // WireBlockFactory walks this same list, so a newly accepted pair is registered and wired
  // without further changes in either function.
  for (const auto& p : Factory::AcceptedBlockPairs()) Engine::Template::Register(BlockTemplateName(p), BlockBuilder(p));
  using O = Kinds::Obstacle;
  Engine::Template::Register("Obstacle/Bubble", ObstacleBuilder<Obstacle>(O::Bubble, "Obstacles/Bubble", "Bubble",
                                                                          Color(0.6f, 0.85f, 1, 0.45f)));
  Engine::Template::Register("Obstacle/Ice",
                             ObstacleBuilder<Obstacle>(O::Ice, "Obstacles/Ice", "Ice", Color(0.85f, 0.95f, 1, 0.6f)));
  Engine::Template::Register(
      "Obstacle/Grass", ObstacleBuilder<Obstacle>(O::Grass, "Obstacles/Grass", "Grass", Color(0.3f, 0.6f, 0.2f, 0.6f)));
  Engine::Template::Register(
      "Obstacle/Chain", ObstacleBuilder<Obstacle>(O::Chain, "Obstacles/Chain", "", Color(0.5f, 0.5f, 0.55f, 0.7f)));
  // The totem uses its own component class and starts with the first fish picture;
  // WireBoardSprites supplies the full set of eight.
  Engine::Template::Register(
      "Obstacle/Totem", ObstacleBuilder<Totem>(O::Totem, "Obstacles/Totem_Fish1", "", Color(0.55f, 0.35f, 0.2f, 0.8f)));
  Engine::Template::Register("Obstacle/Branch", &BuildBranch);
  Engine::Template::Register(kGridTemplateName, &BuildGrid);
  Engine::Template::Register(kBoltTemplateName, &BuildBolt);
}

// Only looks templates up and, unlike WireZombieFactory, registers nothing itself, so
// RegisterBoardTemplates has to run first.
void WireBlockFactory(Factory::BlockFactory& factory) {
  for (const auto& p : Factory::AcceptedBlockPairs())
    factory.SetTemplate(p, Engine::Template::Get(BlockTemplateName(p)));
}

void WireBoardSprites(References& references) {
  // The result keeps the order of the names. A missing picture leaves a null entry instead of
  // being skipped, so the later stages keep their index.
  auto pictures = [](const std::string& prefix, std::initializer_list<const char*> names) {
    std::vector<std::shared_ptr<const Engine::Sprite>> out;
    for (const char* name : names) out.push_back(BoardSprite(prefix + name));
    return out;
  };
  // The position in each list is the stage: a full stone is at 0, a badly damaged one at 2.
  references.SetStoneSprites(pictures("Blocks/Stone_", {"Full", "DamagedLittle", "DamagedMore"}));
  references.SetWhiteRockSprites(pictures("Blocks/WhiteRock_", {"Full", "Damaged"}));
  references.SetFishTotemSprites(
      pictures("Obstacles/Totem_", {"Fish1", "Fish2", "Fish3", "Fish4", "Fish5", "Fish6", "Fish7", "Fish8"}));
}

// Expects the obstacle templates to be registered and the grid to come from the board template.
// The tile maps and the obstacle parent are looked up by child name, and a child that is not found
// leaves its field unchanged.
void WireGrid(Grid& grid) {
  grid._bubbleTemplate = Engine::Template::Get("Obstacle/Bubble");
  grid._iceTemplate = Engine::Template::Get("Obstacle/Ice");
  grid._grassTemplate = Engine::Template::Get("Obstacle/Grass");
  grid._chainTemplate = Engine::Template::Get("Obstacle/Chain");
  grid._totemTemplate = Engine::Template::Get("Obstacle/Totem");
  grid._branchTemplate = Engine::Template::Get("Obstacle/Branch");
  Engine::Transform* root = grid.transform();
  if (Engine::Transform* tiles = root->Find("Tiles")) {
    grid._grid = tiles->gameObject();
    if (auto* t = tiles->Find("Frame")) grid._tileMap = t->gameObject()->GetComponent<Engine::Tilemap>();
    if (auto* t = tiles->Find("Background")) grid._tileMapBg = t->gameObject()->GetComponent<Engine::Tilemap>();
    if (auto* t = tiles->Find("Backing")) grid._tileMapBgBlack = t->gameObject()->GetComponent<Engine::Tilemap>();
  }
  if (Engine::Transform* obstacles = root->Find("Obstacles")) grid._blockParent = obstacles;
  // The frame tile is a plain dark square without any art lookup; the three slot tiles below
  // prefer their art.
  grid._tileBase = Engine::Tile::FromSprite(Square(1, 1, "Frame"), Color(0.12f, 0.1f, 0.16f));
  grid._tileBaseBg1 = TileOf("Board/Slot_Light", Color(0.32f, 0.3f, 0.4f));
  grid._tileBaseBg2 = TileOf("Board/Slot_Dark", Color(0.38f, 0.36f, 0.46f));
  grid._tileBaseBgBlack = TileOf("Board/Slot_Empty", Color(0.05f, 0.05f, 0.07f));
}

}  // namespace MF::Scenes
