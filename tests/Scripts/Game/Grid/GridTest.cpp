/*
 * Checks the board itself: how cells find each other, how searches and random picks choose, where
 * cells lie in the world, what building creates or refuses, and how the board cleans up. A test
 * describes a board as text rows, top row first, so the last string is row 0, and reads cells back
 * as (column, row). Whatever the build reads, such as tile maps, templates, sprites, the scaler or
 * the board's own position, has to be set before Build or Initialize runs. Scripted random numbers
 * for a search are pushed after it, so that building the board cannot use them up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GrimletLevels/Scripts/Branch.h"
#include "Scripts/Game/Factory/FactoryErrors.h"
#include "Scripts/Game/Grid/Blocks/Collectibles.h"
#include "Scripts/Game/Grid/Blocks/SimpleBlock.h"
#include "Scripts/Game/Grid/Obstacle.h"
#include "Scripts/Game/Grid/Totem.h"
#include "Scripts/Game/Misc/References.h"
#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Tilemap.h"
#include "tests/Scripts/Game/Grid/BoardFixture.h"
#include "tests/support/BoardReports.h"

namespace MF::Test {
namespace {

using Cells = std::vector<Grid::CellIndex>;

// Keeps the order of the slots, so comparing the result checks the sequence as well as the
// members. A slot the board does not know would show up as (-1, -1) instead of being dropped.
Cells IndicesOf(const Grid& g, const std::vector<Slot*>& slots) {
  Cells out;
  for (Slot* s : slots) out.push_back(g.GetSlotRowCol(s));
  return out;
}

const std::vector<std::string> kFull3 = {"- - -", "- - -", "- - -"};

// The plain order is left, right, below, above. The star order puts each side's lower and upper
// diagonal right after that side, then below and above.
TEST(GridNeighbours, Orders) {
  BoardFixture f;
  Grid& g = f.Build(kFull3);
  EXPECT_EQ(IndicesOf(g, g.GetAllNeighbours(f.At(1, 1))), (Cells{{0, 1}, {2, 1}, {1, 0}, {1, 2}}));
  EXPECT_EQ(IndicesOf(g, g.GetAllStarNeighbours(f.At(1, 1))),
            (Cells{{0, 1}, {0, 0}, {0, 2}, {2, 1}, {2, 0}, {2, 2}, {1, 0}, {1, 2}}));
  // At a corner the cells beyond the border are left out with no null in their place, and the rest
  // keep their order: (2, 2) yields left, lower left, below.
  EXPECT_EQ(IndicesOf(g, g.GetAllNeighbours(f.At(0, 0))), (Cells{{1, 0}, {0, 1}}));
  EXPECT_EQ(IndicesOf(g, g.GetAllStarNeighbours(f.At(0, 0))), (Cells{{1, 0}, {1, 1}, {0, 1}}));
  EXPECT_EQ(IndicesOf(g, g.GetAllStarNeighbours(f.At(2, 2))), (Cells{{1, 2}, {1, 1}, {2, 1}}));
}

// The invisible cells are (1, 2) and (0, 1), directly above and to the left of the middle one.
TEST(GridNeighbours, InvisibleCellsAreSkippedButKeptInWholeLines) {
  BoardFixture f;
  Grid& g = f.Build({"- * -", "* - -", "- - -"});
  Slot* mid = f.At(1, 1);
  EXPECT_EQ(IndicesOf(g, g.GetAllNeighbours(mid)), (Cells{{2, 1}, {1, 0}}));
  EXPECT_EQ(g.GetLeftNeighbour(mid), nullptr);
  EXPECT_EQ(g.GetTopNeighbour(mid), nullptr);
  // Eight surrounding cells less the two invisible ones. The diagonals beside an invisible cell
  // still count.
  EXPECT_EQ(IndicesOf(g, g.GetAllStarNeighbours(mid)).size(), 6u);
  // Whole lines keep invisible cells and the starting slot itself, so a caller has to be ready for
  // slots that are not visible.
  EXPECT_EQ(IndicesOf(g, g.GetAllSlotsHorizontal(mid)), (Cells{{0, 1}, {1, 1}, {2, 1}}));
  EXPECT_EQ(IndicesOf(g, g.GetAllSlotsVertical(mid)), (Cells{{1, 0}, {1, 1}, {1, 2}}));
}

// AreNeighbours accepts a distance of at most one on both axes, diagonals included. The
// directional tests look at one axis only and ask where the second slot lies relative to the
// first; a null on either side gives false.
TEST(GridNeighbours, PairTests) {
  BoardFixture f;
  Grid& g = f.Build({"- - - -", "- - - -", "- - - -", "- - - -"});
  EXPECT_TRUE(g.AreNeighbours(f.At(1, 1), f.At(1, 1))) << "a slot is its own neighbour";
  EXPECT_TRUE(g.AreNeighbours(f.At(1, 1), f.At(2, 2)));
  EXPECT_FALSE(g.AreNeighbours(f.At(0, 0), f.At(2, 0)));
  EXPECT_TRUE(g.AreRightNeighbours(f.At(0, 0), f.At(1, 3))) << "rows are not compared";
  EXPECT_TRUE(g.AreLeftNeighbours(f.At(1, 3), f.At(0, 0)));
  EXPECT_TRUE(g.AreTopNeighbours(f.At(0, 0), f.At(3, 1)));
  EXPECT_TRUE(g.AreBottomNeighbours(f.At(3, 1), f.At(0, 0)));
  EXPECT_FALSE(g.AreNeighbours(nullptr, f.At(0, 0)));
  EXPECT_FALSE(g.AreRightNeighbours(f.At(0, 0), nullptr));
}

// Slots are recognised by identity, not by the indices they had on their own board. The foreign
// slot is (0, 0) over there; matched by index it would pass as this board's (0, 0), and the first
// expectation would be true.
TEST(GridNeighbours, SlotOfAnotherBoardIsUnknown) {
  BoardFixture f;
  Grid& g = f.Build(kFull3);
  auto* other = Engine::GameObject::Create("Other")->AddComponent<Grid>();
  other->Initialize(ParseBoard({"- -"}));
  Slot* foreign = other->GetSlot(0, 0);
  EXPECT_FALSE(g.AreNeighbours(foreign, f.At(0, 0)));
  EXPECT_FALSE(g.AreLeftNeighbours(f.At(1, 0), foreign));
  EXPECT_EQ(g.GetRightNeighbour(foreign), nullptr);
  EXPECT_TRUE(g.GetAllStarNeighbours(foreign).empty());
  EXPECT_TRUE(g.GetAllSlotsHorizontal(foreign).empty());
  // Zero can also be a real position, so it does not prove that the slot is unknown; the index
  // (-1, -1) on the next line does.
  EXPECT_EQ(g.GetSlotPosition(foreign), Engine::Vector3::zero());
  EXPECT_EQ(g.GetSlotRowCol(foreign), (Grid::CellIndex{-1, -1}));
  EXPECT_FALSE(g.IsInLastRow(foreign));
}

// The lines hold the slot and up to two cells on either side, in ascending order.
TEST(GridNeighbours, TwoSlotLinesStopAtTheBorderAndSkipEmptyCells) {
  BoardFixture f;
  Grid& g = f.Build({"- . - - -", "- - - - -", "- - - - -"});
  EXPECT_EQ(IndicesOf(g, g.GetTwoSlotsHorizontal(f.At(0, 1))), (Cells{{0, 1}, {1, 1}, {2, 1}}));
  // The empty cell (1, 2) is left out, but the walk goes on past it and still takes (0, 2).
  EXPECT_EQ(IndicesOf(g, g.GetTwoSlotsHorizontal(f.At(2, 2))), (Cells{{0, 2}, {2, 2}, {3, 2}, {4, 2}}));
  EXPECT_EQ(IndicesOf(g, g.GetTwoSlotsVertical(f.At(1, 0))), (Cells{{1, 0}, {1, 1}}));
}

TEST(GridSearches, FindByKindAndColour) {
  BoardFixture f;
  // Column 0 from the bottom: magnet (red), rocket, red; column 1: blue, stone, green.
  Grid& g = f.Build({"b a", "f 0", "ib c"});
  // Results come column by column, each from the bottom up. The red magnet counts as red, so a
  // colour search returns more than simple blocks.
  EXPECT_EQ(IndicesOf(g, g.GetAllSlotsWithBlock(Kinds::Simple::Red)), (Cells{{0, 0}, {0, 2}}));
  // Of the six cells only the stone at (1, 1) is missing.
  EXPECT_EQ(IndicesOf(g, g.GetAllSlotsWithPopableBlock()), (Cells{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}}));
  EXPECT_EQ(g.GetSlotWithRocket(), (Grid::CellIndex{0, 1}));
  EXPECT_EQ(g.GetSlotWithMagnet(), (Grid::CellIndex{0, 0}));
}

// Index searches signal failure with (-1, -1), searches that return a pointer with null; callers
// have to test for the right one.
TEST(GridSearches, NothingFoundReadsAsNone) {
  BoardFixture f;
  Grid& none = f.Build({"0 B"});
  EXPECT_EQ(none.GetSlotWithRocket(), (Grid::CellIndex{-1, -1}));
  EXPECT_EQ(none.GetSlotWithMagnet(), (Grid::CellIndex{-1, -1}));
  EXPECT_EQ(none.GetRandomSimpleBlock(), nullptr);
  EXPECT_EQ(none.GetRandomSlotWithSimpleBlock(), nullptr);
  EXPECT_EQ(none.GetRandomTopSlot(), nullptr);
}

TEST(GridSearches, RandomPicksDrawFromTheCandidates) {
  BoardFixture f;
  Grid& g = f.Build({"0 B 0", "a C b", "- - -"});
  // Top row has no simple block: the next row down (row 1) has a and b (the chained cell's block too).
  f.tw.random().PushInt(2);
  // Row 1 offers a, the chained block and b in that order, so the scripted 2 picks the third, in
  // column 2.
  EXPECT_EQ(g.GetSlotRowCol(g.GetRandomTopSlot()), (Grid::CellIndex{2, 1}));
  // The chained cell is never a target of the random simple-slot search.
  for (int pick = 0; pick < 5; ++pick) {
    // There are five candidates, two in row 1 and three in row 0, so picks 0 to 4 reach each one.
    // If the chained cell were a sixth, it would fall within these picks whether the scan went by
    // column or by row.
    f.tw.random().PushInt(pick);
    EXPECT_FALSE(g.GetRandomSlotWithSimpleBlock()->HasChain());
  }
  f.tw.random().PushInt(0);
  EXPECT_EQ(g.GetRandomSimpleBlock(), f.At(0, 0)->Block());
}

// The last row is decided per column: column 0 has its two lowest cells invisible, so its last row
// is row 2, while column 1 ends at row 0. The slot's own query has to agree with the board's.
TEST(GridSearches, LastRowIsTheLowestVisibleCell) {
  BoardFixture f;
  Grid& g = f.Build({"- -", "- -", "* -", "* -"});
  EXPECT_TRUE(g.IsInLastRow(f.At(0, 2)));
  EXPECT_FALSE(g.IsInLastRow(f.At(0, 3)));
  EXPECT_TRUE(g.IsInLastRow(f.At(1, 0)));
  EXPECT_TRUE(f.At(1, 0)->IsInLastRow());
  EXPECT_FALSE(g.IsInLastRow(nullptr));
}

TEST(GridPositions, CentredOnTheBoardWithPitchOnePointOne) {
  BoardFixture f;
  // Set before Build, because the starting blocks are placed in world space from it.
  f.grid->transform()->SetPosition({2, -1, 5});
  Grid& g = f.Build({"- - - - - - -"});
  for (int c = 0; c < 7; ++c) {
    const auto p = g.GetSlotPosition(f.At(c, 0));
    // Column 3 is the middle of seven and lies at x = 2; column 0 lies 3 * 1.1 to its left, at
    // -1.3.
    EXPECT_NEAR(p.x, 2 + 1.1f * static_cast<float>(c - 3), 1e-5f);
    EXPECT_NEAR(p.y, -1, 1e-5f);
    EXPECT_EQ(p.z, 5);
  }
  // One pitch above the slot: -1 + 1.1 = 0.1.
  EXPECT_NEAR(g.GetBlockSpawnPosition(f.At(0, 0)).y, 0.1f, 1e-5f);
  EXPECT_EQ(g.GetSlotPosition(nullptr), Engine::Vector3::zero());
  // The size comes from the arguments, not from this 7 by 1 board: in a 2 by 2 layout, cell (1, 1)
  // is half a pitch, 0.55, from the centre on both axes.
  const auto p2 = g.GetSlotPosition2(1, 1, 2, 2);
  EXPECT_NEAR(p2.x, 2 + 0.55f, 1e-5f);
  EXPECT_NEAR(p2.y, -1 + 0.55f, 1e-5f);
  // Starting blocks dropped in from one pitch above and landed on their slots.
  EXPECT_NEAR(f.At(3, 0)->Block()->transform()->position().y, -1, 1e-4f);
}

// Cell (c, r) of this board is tile (c - 4, r - 4), so the board covers tiles -4 to 2 on both
// axes.
TEST(GridBuild, TilesAreACheckerOfTheVisibleCellsCountedOverTheWholeWalk) {
  BoardFixture f;
  auto tile = [](const char* name) {
    return Engine::Tile::FromSprite(Engine::Sprite::Create("", Engine::Rect(0, 0, 100, 100), {0.5f, 0.5f}, 100, name));
  };
  auto* maps = Engine::GameObject::Create("Tiles");
  f.grid->_grid = maps;
  f.grid->_tileMap = Engine::GameObject::Create("Frame", maps->transform())->AddComponent<Engine::Tilemap>();
  f.grid->_tileMapBg = Engine::GameObject::Create("Bg", maps->transform())->AddComponent<Engine::Tilemap>();
  f.grid->_tileMapBgBlack = Engine::GameObject::Create("Black", maps->transform())->AddComponent<Engine::Tilemap>();
  f.grid->_tileBase = tile("frame");
  f.grid->_tileBaseBg1 = tile("bg1");
  f.grid->_tileBaseBg2 = tile("bg2");
  f.grid->_tileBaseBgBlack = tile("black");
  std::vector<std::string> rows(7, "- - - - - - -");
  f.Build(rows);
  EXPECT_EQ(f.grid->_tileMapBg->tileCount(), 49);
  EXPECT_EQ(f.grid->_tileMapBgBlack->tileCount(), 49);
  // The frame fills a 40 by 40 area except under the visible cells: 1600 - 49 = 1551 tiles.
  EXPECT_EQ(f.grid->_tileMap->tileCount(), 40 * 40 - 49);
  // The count of visible cells runs on from column to column. The bottom-left cell is 0, the one
  // above it 1, and the bottom of column 1 is 7, since column 0 used seven; even gives bg2, odd
  // gives bg1.
  EXPECT_EQ(f.grid->_tileMapBg->GetTile({-4, -4, 0}), f.grid->_tileBaseBg2) << "bottom-left";
  EXPECT_EQ(f.grid->_tileMapBg->GetTile({-4, -3, 0}), f.grid->_tileBaseBg1) << "its upper neighbour";
  EXPECT_EQ(f.grid->_tileMapBg->GetTile({-3, -4, 0}), f.grid->_tileBaseBg1) << "bottom of column 1";
  EXPECT_FALSE(f.grid->_tileMap->HasTile({2, 2, 0}));
  EXPECT_TRUE(f.grid->_tileMap->HasTile({3, 3, 0}));
  // Tiles -4 to 2 span -4 to 3, centred on -0.5; half a tile brings the centre back to 0.
  EXPECT_NEAR(maps->transform()->localPosition.x, 0.5f, 1e-6f) << "odd width shifts by half a tile";
  EXPECT_NEAR(maps->transform()->localPosition.y, 0.5f, 1e-6f);
}

// The first list gives each cell its content, the second adds an obstacle layer on top, where "."
// adds nothing.
TEST(GridBuild, SevenBySevenWithEveryObstacleKind) {
  BoardFixture f;
  auto* refs = Engine::GameObject::Create("References")->AddComponent<References>();
  std::vector<std::shared_ptr<const Engine::Sprite>> fish;
  for (int i = 0; i < 8; ++i)
    fish.push_back(
        Engine::Sprite::Create("", Engine::Rect(0, 0, 10, 10), {0.5f, 0.5f}, 100, "fish" + std::to_string(i)));
  // The totem takes its picture while the board is built, so the sprites have to be in place by
  // then.
  refs->SetFishTotemSprites(fish);
  Grid& g = f.Build(
      {
          "* - - f - - *",
          "- L I G C TF07 -",
          "- 0 1 2 A B -",
          "- S W0 W1 ia h -",
          "- Y1111 Y0010 . X3 - -",
          "- a b c d e -",
          "* K1 V4 M2 g - *",
      },
      {
          ". . . . . . .",
          ". I G . . . .",
          ". . . C . . .",
          ". . . . . . .",
          ". . . . . . .",
          ". . Y1000 . . . .",
          ". . . . . . .",
      });
  EXPECT_EQ(g.Width(), 7);
  EXPECT_EQ(g.Height(), 7);
  // Row 5 from the bottom (file row 1): bubble+ice, ice+grass, grass, chain, totem.
  auto kinds = [&](int c, int r) {
    std::vector<Kinds::Obstacle> out;
    for (auto* o : f.At(c, r)->Obstacles()) out.push_back(o->ObstacleType());
    return out;
  };
  using O = Kinds::Obstacle;
  // Obstacles from the cell's own token come before those of the obstacle layer.
  EXPECT_EQ(kinds(1, 5), (std::vector<O>{O::Bubble, O::Ice}));
  EXPECT_EQ(kinds(2, 5), (std::vector<O>{O::Ice, O::Grass}));
  EXPECT_EQ(kinds(4, 5), (std::vector<O>{O::Chain}));
  EXPECT_EQ(kinds(5, 5), (std::vector<O>{O::Totem}));
  auto* totem = static_cast<Totem*>(f.At(5, 5)->Obstacles()[0]);
  // The token counts from 0 and the kind from 1: TF07 is Fish8, shown with fish[7].
  EXPECT_EQ(totem->TotemType(), Kinds::Totem::Fish8);
  EXPECT_EQ(totem->_sprite->sprite, fish[7]);
  EXPECT_EQ(f.At(1, 2)->GetBranchType(), (Kinds::BranchWalls{true, true, true, true}));
  // This wall comes from the obstacle layer, over a cell that also holds a block.
  EXPECT_EQ(f.At(2, 1)->GetBranchType(), (Kinds::BranchWalls{true, false, false, false}));
  EXPECT_EQ(f.At(3, 4)->SlotType(), Slot::Type::HasItem) << "the obstacle layer's chain";
  EXPECT_EQ(f.At(0, 0)->SlotType(), Slot::Type::Invisible);
  EXPECT_EQ(f.At(3, 2)->Block(), nullptr) << "an empty cell starts without a block";
  EXPECT_EQ(g.SlimeCount(), 1);
  EXPECT_EQ(f.At(6, 6)->Block(), nullptr) << "the invisible corner holds nothing";
  // Obstacles hang under the board's block parent, not under their slot.
  for (auto* o : f.At(1, 5)->Obstacles()) EXPECT_EQ(o->transform()->parent(), f.grid->_blockParent.get());
  const auto faults = f.Faults();
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(faults.empty()) << faults.front();
}

// A cell can have no slot at all, which differs from an invisible one: At returns null there, and
// a neighbour lookup towards it gives null just as it does at the border.
TEST(GridBuild, CellWithoutSlotAndErrors) {
  BoardFixture f;
  Grid& g = f.Build({"_ -"});
  EXPECT_EQ(f.At(0, 0), nullptr);
  EXPECT_EQ(g.GetRightNeighbour(f.At(1, 0)), nullptr);
  EXPECT_EQ(g.GetLeftNeighbour(f.At(1, 0)), nullptr);

  auto bad = ParseBoard({"-"});
  // The text format is bypassed: a parsed board is altered by hand to hold a value the build has
  // no case for.
  bad.At(0, 0).Type = static_cast<Factory::SlotMakeType>(7);
  EXPECT_THROW(g.Initialize(bad), Factory::NotImplementedError);
  auto refused = ParseBoard({"-"});
  refused.At(0, 0).BlockMakeParams = {Factory::BlockMakeType::Branch, Factory::BlockMakeSubType(0)};
  EXPECT_THROW(g.Initialize(refused), Factory::NotImplementedError);

  // No frame is stepped before the next build, so the factory has to count as missing straight
  // after Destroy. The try block is there to check the message as well as the type.
  Engine::Object::Destroy(f.factory);
  try {
    g.Initialize(ParseBoard({"-"}));
    ADD_FAILURE();
  } catch (const Factory::NullReferenceError& e) {
    EXPECT_STREQ(e.what(), "Missing BlockFactory instance");
  }
}

// Unknown obstacle values are skipped without an exception, unlike unknown slot kinds.
TEST(GridBuild, ObstacleKindsOutsideTheListAddNothing) {
  BoardFixture f;
  auto params = ParseBoard({"- -"});
  params.At(0, 0).Obstacles = std::vector<Kinds::Obstacle>{static_cast<Kinds::Obstacle>(9), Kinds::Obstacle::None,
                                                           static_cast<Kinds::Obstacle>(-2)};
  f.grid->Initialize(params);
  EXPECT_TRUE(f.At(0, 0)->Obstacles().empty());
  auto* refs = Engine::GameObject::Create("References")->AddComponent<References>();
  refs->SetFishTotemSprites({});
  auto totemCell = ParseBoard({"TF07"});
  // The kind is out of range and the sprite list is empty, so the build must not index into the
  // list; the totem itself is still made.
  totemCell.At(0, 0).TotemType = static_cast<Kinds::Totem>(12);
  f.grid->Initialize(totemCell);
  auto* totem = static_cast<Totem*>(f.At(0, 0)->Obstacles().at(0));
  EXPECT_EQ(totem->_sprite->sprite, nullptr) << "an unknown picture leaves the sprite as it was";
}

TEST(GridBuild, AMissingObstacleTemplateIsLoggedAndReported) {
  BoardFixture f;
  BoardReports reports(f.tw);
  // An empty template makes the ice fail while the other kinds still work. The three e blocks in
  // the top row keep the board playable, so the deadlock check adds no report of its own to the
  // one counted below.
  f.grid->_iceTemplate = Engine::Template();
  f.Build({"e e e", "- I ."}, {". . .", "G . ."});
  EXPECT_TRUE(f.At(1, 0)->Obstacles().empty()) << "the cell is built without it";
  ASSERT_EQ(f.At(0, 0)->Obstacles().size(), 1u) << "the other obstacles are made";
  const std::string message = "Grid MakeSlot: no Ice obstacle made for cell (1, 0): its template is missing";
  EXPECT_TRUE(f.tw.logs().Contains(message, Engine::LogType::Error));
  ASSERT_EQ(reports.fakes.crashReports->Reports().size(), 1u);
  EXPECT_EQ(reports.fakes.crashReports->Reports()[0].message, message);
}

TEST(GridBuild, ReinitializingReleasesTheOldBlocks) {
  BoardFixture f;
  f.Build(kFull3);
  // The Ref reads as false once its block is destroyed; a raw pointer would be left dangling and
  // could not be tested.
  Engine::Ref<Block> old(f.At(1, 1)->Block());
  f.Build({"a b"});
  EXPECT_FALSE(old) << "the old board's blocks are destroyed";
  EXPECT_EQ(f.grid->Width(), 2);
  // Lets a frame pass, so that anything the old board left behind would show up in the integrity
  // check.
  f.tw.Step();
  EXPECT_TRUE(f.Faults().empty());
}

}  // namespace
}  // namespace MF::Test

namespace MF::Test {
namespace {

// ChangeLayer alters both the object layer and the sorting layer, and the handler has to restore
// both. The sprite's object is checked separately because a layer belongs to a single object and
// is not inherited.
TEST(GridEvents, TutorialLayersGoBackToTheBoard) {
  BoardFixture f;
  f.Build({"a f"});
  Block* b = f.At(0, 0)->Block();
  b->ChangeLayer("TutorialBlock", "Top");
  EXPECT_EQ(b->gameObject()->layer, Engine::LayerMask::NameToLayer("TutorialBlock"));
  EXPECT_EQ(b->SpriteRenderer()->sortingLayerName, "Top");
  f.grid->SetBlocksLayersHandler();
  EXPECT_EQ(b->gameObject()->layer, Engine::LayerMask::NameToLayer("Block"));
  EXPECT_EQ(b->SpriteRenderer()->gameObject()->layer, Engine::LayerMask::NameToLayer("Block"));
  EXPECT_EQ(b->SpriteRenderer()->sortingLayerName, "Default");
}

// The events are static and outlive any board, so a subscription left behind would call into a
// destroyed one. Counts are compared with those taken beforehand, since other objects may listen
// too: exactly one listener per event has to go.
TEST(GridEvents, BoardListensWhileItLives) {
  BoardFixture f;
  const size_t replace = Block::ReplaceBlock.Count(), began = Block::PopBegan.Count();
  const size_t added = Slot::AddObstacle.Count(), collected = Collectibles::CollectiblePopped.Count();
  const size_t finished = Block::PopFinished.Count();
  Engine::Object::Destroy(f.grid->gameObject());
  f.tw.Step();
  // The fixture would otherwise keep pointing at the destroyed board.
  f.grid = nullptr;
  EXPECT_EQ(Block::ReplaceBlock.Count(), replace - 1);
  EXPECT_EQ(Block::PopBegan.Count(), began - 1);
  EXPECT_EQ(Slot::AddObstacle.Count(), added - 1);
  EXPECT_EQ(Collectibles::CollectiblePopped.Count(), collected - 1);
  EXPECT_EQ(Block::PopFinished.Count(), finished - 1);
}

}  // namespace
}  // namespace MF::Test

namespace MF::Test {
namespace {

// Only y changes: the markers at -2 and 6 give (-2 + 6) / 2 = 2, while the board keeps its x of 1
// and z of 3 and the markers' x of 9 is ignored.
TEST(GridScaler, CentresTheBoardBetweenItsMarkers) {
  BoardFixture f;
  auto* scaler = Engine::GameObject::Create("Scaler")->AddComponent<GridScaler>();
  auto marker = [](float y) {
    auto* t = Engine::GameObject::Create("Marker")->transform();
    t->SetPosition({9, y, 0});
    return t;
  };
  scaler->_minYObject = marker(-2);
  scaler->_maxYObject = marker(6);
  scaler->_grid = f.grid->transform();
  scaler->_blocksParent = f.factory->_blockParent;
  f.grid->transform()->SetPosition({1, 0, 3});
  f.grid->_gridScaler = scaler;
  f.Build({"- -"});
  EXPECT_EQ(f.grid->transform()->position(), (Engine::Vector3{1, 2, 3}));
  // The parent of the blocks has to move along with the board, or blocks and cells would drift
  // apart.
  EXPECT_EQ(f.factory->_blockParent->position().y, 2);
  // A single row lies at the board's centre, so a slot at y = 2 shows that positions follow the
  // scaled board, not the y of 0 set before Build.
  EXPECT_NEAR(f.At(0, 0)->Position().y, 2, 1e-5f);
}

}  // namespace
}  // namespace MF::Test
