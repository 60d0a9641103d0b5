/*
 * Checks how a Tilemap stores tiles by cell and converts between cells and world positions, and
 * how a LineRenderer guards its list of points. Each test works directly on one component in a
 * fresh TestWorld, without stepping a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Tilemap.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

TEST(Tilemap, SetGetClearAndClearAll) {
  MF::Test::TestWorld tw;
  auto* map = GameObject::Create("map")->AddComponent<Tilemap>();
  auto a = Tile::FromSprite(Sprite::Create("a.png", {0, 0, 10, 10}));
  auto b = Tile::FromSprite(Sprite::Create("b.png", {0, 0, 10, 10}));
  map->SetTile({-4, 2}, a);
  map->SetTile({0, 0}, a);
  map->SetTile({0, 0}, b);  // replaces
  EXPECT_EQ(map->GetTile({0, 0}), b);
  EXPECT_EQ(map->GetTile({-4, 2}), a);
  EXPECT_EQ(map->GetTile({1, 1}), nullptr);
  // Three calls but two tiles: the second one at (0, 0) took the place of the first.
  EXPECT_EQ(map->tileCount(), 2);
  // Setting a null tile empties the cell.
  map->SetTile({-4, 2}, nullptr);
  EXPECT_FALSE(map->HasTile({-4, 2}));
  map->ClearAllTiles();
  EXPECT_EQ(map->tileCount(), 0);
}

TEST(Tilemap, CellsMapToWorldThroughTheTransform) {
  MF::Test::TestWorld tw;
  auto* go = GameObject::Create("map");
  go->transform()->localPosition = {0.5f, 0, 0};
  go->transform()->localScale = {2, 2, 1};
  auto* map = go->AddComponent<Tilemap>();
  // The cell is scaled, then moved: -4 * 2 + 0.5 = -7.5 and 2 * 2 = 4. The centre adds half a cell
  // before scaling: -3.5 * 2 + 0.5 = -6.5.
  EXPECT_EQ(map->CellToWorld({-4, 2}), Vector3(-7.5f, 4, 0));
  EXPECT_EQ(map->GetCellCenterWorld({-4, 2}), Vector3(-6.5f, 5, 0));
  EXPECT_EQ(map->WorldToCell({-6.5f, 5, 0}), Vector3Int(-4, 2));
  // (0.4 - 0.5) / 2 = -0.05 belongs to cell -1; cutting off the fraction would give 0.
  EXPECT_EQ(map->WorldToCell({0.4f, -0.1f, 0}), Vector3Int(-1, -1));  // floors below zero
}

TEST(LineRenderer, PointsOutOfRangeAreRefusedWithAnError) {
  MF::Test::TestWorld tw;
  auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(1, {3, 4, 0});
  // With two points the last valid index is 1; the call logs an error and does not grow the line.
  line->SetPosition(2, {9, 9, 0});
  EXPECT_TRUE(tw.logs().Contains("SetPosition index 2 is out of bounds", LogType::Error));
  EXPECT_EQ(line->positionCount(), 2);
  EXPECT_EQ(line->GetPosition(1), Vector3(3, 4, 0));
  line->SetPositionCount(3);
  // The added point starts at zero, and nothing of the refused (9, 9, 0) is kept.
  EXPECT_EQ(line->GetPosition(2), Vector3::zero());
  // A negative count is taken as 0.
  line->SetPositionCount(-1);
  EXPECT_EQ(line->positionCount(), 0);
}

}  // namespace
