/*
 * Builds the board test scene, lets it run for a second and compares the grid with a table of
 * expected pieces. Blocks are identified through a visitor that turns each one back into factory
 * parameters, and obstacles are read straight from their slots. The integrity check and the log
 * come last, so they cover the settled board.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/BoardTest/BoardTestScene.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Grid/Obstacle.h"
#include "Scripts/Game/Grid/Slot.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/Visitors/BlockDataTypeVisitor.h"
#include "Scripts/General/ProjectLayers.h"
#include "tests/Scripts/Game/Grid/BoardIntegrity.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

using K = Factory::BlockMakeType;

// The board test holds every kind at the cell its text gives it, and stands sound.
TEST(BoardTestScene, HoldsEveryKindOnASoundBoard) {
  TestWorld tw;
  ProjectLayers::Apply();
  Scenes::BuildBoardTestScene();
  tw.StepSeconds(1.0);
  Grid* grid = References::Grid();
  ASSERT_NE(grid, nullptr);

  // One expected block: its cell, its factory type and the raw number of its subtype.
  struct Piece {
    int column, row;
    K kind;
    int sub;
  };
  // The 23 entries cover rows 6 down to 3. Cells that are not listed, such as column 5 of row 6,
  // are not compared here.
  const Piece pieces[] = {
      {0, 6, K::Simple, 1},      {1, 6, K::Simple, 2},     {2, 6, K::Simple, 3},    {3, 6, K::Simple, 4},
      {4, 6, K::Simple, 5},      {0, 5, K::Rocket, 1},     {1, 5, K::Rocket, 2},    {2, 5, K::Rocket, 3},
      {3, 5, K::Magnet, 1},      {4, 5, K::MiniRocket, 1}, {5, 5, K::Converter, 4}, {6, 5, K::Canon, 1},
      {0, 4, K::Stone, 0},       {1, 4, K::Stone, 1},      {2, 4, K::Stone, 2},     {3, 4, K::WhiteRock, 0},
      {4, 4, K::WhiteRock, 1},   {5, 4, K::TeddyBear, 0},  {6, 4, K::Slime, 0},     {0, 3, K::Collectible, 1},
      {1, 3, K::Collectible, 1}, {2, 3, K::Brick, 0},      {3, 3, K::Canon, 2},
  };
  for (const Piece& p : pieces) {
    SCOPED_TRACE(std::to_string(p.column) + "," + std::to_string(p.row));
    Block* block = grid->GetSlot(p.column, p.row)->Block();
    ASSERT_NE(block, nullptr);
    // A new visitor for each block keeps the result of the previous one out of the comparison.
    BlockDataTypeVisitor kind;
    block->Accept(kind);
    EXPECT_EQ(kind.Params(), (Factory::BlockMakeParams{p.kind, Factory::BlockMakeSubType(p.sub)}));
  }
  using O = Kinds::Obstacle;
  // Indexed by column, so the two branches stand in columns 5 and 6. Each slot of the row must
  // hold exactly one obstacle.
  const std::vector<O> row2 = {O::Bubble, O::Ice, O::Grass, O::Chain, O::Totem, O::Branch, O::Branch};
  for (int c = 0; c < 7; ++c) {
    const auto& obstacles = grid->GetSlot(c, 2)->Obstacles();
    ASSERT_EQ(obstacles.size(), 1u) << c;
    EXPECT_EQ(obstacles[0]->ObstacleType(), row2[static_cast<size_t>(c)]) << c;
  }
  const auto faults = CheckBoardIntegrity(*grid);
  EXPECT_TRUE(faults.empty()) << faults.front();
  EXPECT_FALSE(tw.logs().Contains("Skeleton data")) << "every skeleton file is there";
}

}  // namespace
}  // namespace MF::Test
