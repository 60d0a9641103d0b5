/*
 * Each block and obstacle template is a function that adds components to an empty root object, so
 * the tests need no asset files for the objects themselves. The constructor makes one block
 * template per accepted pair through BuilderFor, fills the grid's obstacle templates, then gives
 * the save game its level. Build parses text into a board description, initializes the grid with
 * it and runs the world for a short while. The destructor runs while the world still stands and
 * turns integrity faults into test failures.
 */
#include "tests/Scripts/Game/Grid/BoardFixture.h"

#include <gtest/gtest.h>

#include "GrimletLevels/Scripts/Branch.h"
#include "GrimletLevels/Scripts/Canon.h"
#include "GrimletLevels/Scripts/Converter.h"
#include "GrimletLevels/Scripts/MiniRocket.h"
#include "Scripts/Configuration/Configs.h"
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
#include "Scripts/Game/Grid/Obstacle.h"
#include "Scripts/Game/Grid/Totem.h"
#include "Scripts/General/ProjectLayers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "tests/Scripts/Game/Level/MinimalLevel.h"

namespace MF::Test {

using Factory::BlockMakeType;

namespace {

// Does the part all block kinds share: tag, child sprite and component. It returns the new
// component so that the calling builder can set the subtype or skeleton on it at once.
template <class T>
T* AddPiece(Engine::GameObject& root) {
  // The integrity check looks for loose blocks by this tag; an untagged block that lost its slot
  // would go unnoticed.
  root.tag = "Block";
  auto* sprite = Engine::GameObject::Create("Sprite", root.transform())->AddComponent<Engine::SpriteRenderer>();
  auto* piece = root.AddComponent<T>();
  piece->Sprite = sprite;
  return piece;
}

// A child playing the shipped board skeleton of that name, hidden until its break unless visible.
SpineController* AddSkeleton(Engine::GameObject& root, const std::string& name, bool visible) {
  auto* go = Engine::GameObject::Create("Spine", root.transform());
  go->AddComponent<Engine::SkeletonAnimation>()->skeletonDataName = "Board/" + name;
  auto* spine = go->AddComponent<SpineController>();
  spine->SetUI(false);
  go->SetActive(visible);
  return spine;
}

// Picks the function that assembles a piece of the given kind. The subtype is captured as a plain
// int by value, because the function runs later, when p may be gone. Brick, Slime and TeddyBear do
// not capture it: {Brick, 7} builds the same piece as {Brick, 0}.
Engine::Template::Builder BuilderFor(const Factory::BlockMakeParams& p) {
  const int sub = p.SubType._value;
  switch (p.BlockType) {
    case BlockMakeType::Simple:
      return [sub](auto& r) { AddPiece<SimpleBlock>(r)->_type = static_cast<Kinds::Simple>(sub); };
    case BlockMakeType::Rocket: return [sub](auto& r) { AddPiece<Rocket>(r)->_type = static_cast<Kinds::Rocket>(sub); };
    case BlockMakeType::Magnet: return [sub](auto& r) { AddPiece<Magnet>(r)->_type = static_cast<Kinds::Magnet>(sub); };
    case BlockMakeType::Stone:
      return [sub](auto& r) {
        auto* s = AddPiece<Stone>(r);
        // Current and initial type start equal, so a stone made with subtype 1 has 1 in both
        // fields.
        s->_type = s->_initialStoneType = static_cast<Kinds::Stone>(sub);
        s->_spineController = AddSkeleton(r, "Stone", false);
      };
    case BlockMakeType::Brick: return [](auto& r) { AddPiece<Brick>(r); };
    case BlockMakeType::Slime:
      // The slime's skeleton is active from the start, as is the teddy bear's, while stone and
      // white rock keep theirs inactive.
      return [](auto& r) { AddPiece<Slime>(r)->_spineController = AddSkeleton(r, "Slime", true); };
    case BlockMakeType::TeddyBear:
      return [](auto& r) { AddPiece<TeddyBear>(r)->_spineController = AddSkeleton(r, "TeddyBear", true); };
    case BlockMakeType::Collectible:
      return [sub](auto& r) { AddPiece<Collectibles>(r)->_type = static_cast<Kinds::Collectible>(sub); };
    case BlockMakeType::WhiteRock:
      return [sub](auto& r) {
        auto* w = AddPiece<WhiteRock>(r);
        w->_type = w->_initialRockType = static_cast<Kinds::WhiteRock>(sub);
        w->_spineController = AddSkeleton(r, "WhiteRock", false);
      };
    case BlockMakeType::MiniRocket:
      return [sub](auto& r) { AddPiece<MiniRocket>(r)->_type = static_cast<Kinds::MiniRocket>(sub); };
    case BlockMakeType::Converter:
      return [sub](auto& r) { AddPiece<Converter>(r)->_type = static_cast<Kinds::Converter>(sub); };
    case BlockMakeType::Canon: return [sub](auto& r) { AddPiece<Canon>(r)->_type = static_cast<Kinds::Canon>(sub); };
    // A kind without a case gets an empty function, not an error.
    default: return {};
  }
}

// T is the component to add, so Totem and Branch get their own classes while the other four kinds
// share Obstacle. The kind is captured by value and set on each object built.
template <class T>
Engine::Template ObstacleTemplate(const std::string& name, Kinds::Obstacle kind) {
  return Engine::Template(name, [kind](Engine::GameObject& root) {
    auto* sprite = Engine::GameObject::Create("Sprite", root.transform())->AddComponent<Engine::SpriteRenderer>();
    auto* o = root.AddComponent<T>();
    o->SetObstacleType(kind);
    o->_sprite = sprite;
    // Only these three kinds get a skeleton; for the others _spineController is left as the
    // component made it. The inner name hides the template's name, so the skeleton path comes from
    // the kind.
    if (const char* name = Kinds::NameOf(kind);
        kind == Kinds::Obstacle::Bubble || kind == Kinds::Obstacle::Ice || kind == Kinds::Obstacle::Grass)
      o->_spineController = AddSkeleton(root, name, false);
  });
}

}  // namespace

// The world, tw, is the first member, so it exists before this body creates objects in it.
// Templates must be in place before Build, which is when the board is filled.
BoardFixture::BoardFixture() {
  ProjectLayers::Apply();  // blocks move between the game's layers, as after the game's start-up
  factory = Engine::GameObject::Create("BlockFactory")->AddComponent<Factory::BlockFactory>();
  factory->_blockParent = Engine::GameObject::Create("Blocks")->transform();
  for (const auto& p : Factory::AcceptedBlockPairs()) AddBlockTemplate(p);

  auto* go = Engine::GameObject::Create("Grid");
  grid = go->AddComponent<Grid>();
  // Obstacles get their own parent, apart from the one the factory puts its blocks under.
  grid->_blockParent = Engine::GameObject::Create("Obstacles")->transform();
  grid->_bubbleTemplate = ObstacleTemplate<Obstacle>("Bubble", Kinds::Obstacle::Bubble);
  grid->_iceTemplate = ObstacleTemplate<Obstacle>("Ice", Kinds::Obstacle::Ice);
  grid->_grassTemplate = ObstacleTemplate<Obstacle>("Grass", Kinds::Obstacle::Grass);
  grid->_chainTemplate = ObstacleTemplate<Obstacle>("Chain", Kinds::Obstacle::Chain);
  grid->_totemTemplate = ObstacleTemplate<Totem>("Totem", Kinds::Obstacle::Totem);
  grid->_branchTemplate = ObstacleTemplate<Branch>("Branch", Kinds::Obstacle::Branch);

  save = Engine::GameObject::Create("SaveGame")->AddComponent<Save::SaveGame>();
  level = MinimalLevel();  // so the save game keeps it instead of loading one
  save->SetLevelData(level);
}

// ADD_FAILURE does not stop the loop, so one run lists all faults. A test may destroy the grid
// itself; the check is then skipped, since Faults reads through that pointer.
BoardFixture::~BoardFixture() {
  if (grid && !grid->IsDestroyed())
    for (const auto& fault : Faults()) ADD_FAILURE() << "board integrity: " << fault;
}

void BoardFixture::AddBlockTemplate(const Factory::BlockMakeParams& params) {
  factory->SetTemplate(params, Engine::Template(params.ToString(), BuilderFor(params)));
}

// Puts an empty template in place of the old one. The pair stays an accepted one, so MakeBlock
// returns null for it instead of throwing.
void BoardFixture::RemoveBlockTemplate(const Factory::BlockMakeParams& params) {
  factory->SetTemplate(params, Engine::Template());
}

// The setting lives in a component on a new object, so call this once the fixture has made its
// world. Only the Feature part of the set is filled in.
void SetLevelTest(bool on) {
  Configuration::ConfigurationSet set;
  set.Feature = std::make_shared<Configuration::FeatureConfiguration>();
  set.Feature->HexlingsLevelTest = on;
  Engine::GameObject::Create("Configs")->AddComponent<Configs>()->SetConfigurations(set);
}

// Text rows run from the top while board rows count from the bottom: in {"a b", "c d"} the a lands
// at (0, 1) and the d at (1, 0). Rows of unequal length throw before the grid is touched.
Grid& BoardFixture::Build(const std::vector<std::string>& rows, const std::vector<std::string>& obstacleRows) {
  grid->Initialize(ParseBoard(rows, obstacleRows));
  tw.StepSeconds(0.3);
  return *grid;
}

}  // namespace MF::Test
