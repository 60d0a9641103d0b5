// Gravity, refill and the diagonal slide: blocks fall into the cells below them, new blocks drop
// in where nothing can fall, and movable blocks slide down diagonally into cells under blockers.
// Every test ends with the fixture's board-integrity check.
#include <gtest/gtest.h>

#include <algorithm>

#include "Scripts/Game/Grid/Blocks/SimpleBlock.h"
#include "Scripts/Game/Grid/Blocks/Stone.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "tests/Scripts/Game/Grid/BoardFixture.h"
#include "tests/support/BoardReports.h"

namespace MF::Test {
namespace {

// Counts the board's settled announcements.
struct Completions {
  Completions() : sub(Grid::UpdateGridCompleted.Subscribe([this] { ++count; })) {}
  int count = 0;
  Engine::Subscription sub;
};

// A full 7 by 7 board of random colours with a stone in row 1 of column 2 and row 0 of that
// column empty; one more empty cell (given as (column, row), or none) starts a refill elsewhere.
std::vector<std::string> StoneColumnBoard(int emptyColumn = -1, int emptyRow = -1) {
  std::vector<std::string> rows;
  for (int r = 6; r >= 0; --r) {
    std::string row;
    for (int c = 0; c < 7; ++c) {
      const char* token = "-";
      if (c == 2 && r == 0) token = ".";
      if (c == 2 && r == 1) token = "0";
      if (c == emptyColumn && r == emptyRow) token = ".";
      row += std::string(c ? " " : "") + token;
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(Gravity, AStoneLetsBlocksFallThroughWhenTheLevelTestIsOff) {
  BoardFixture f;
  SetLevelTest(false);
  Completions done;
  f.Build(StoneColumnBoard());
  std::vector<Engine::Ref<Block>> column;
  for (int r = 0; r < 7; ++r) column.emplace_back(f.At(2, r)->Block());
  f.grid->UpdateGrid();
  EXPECT_EQ(f.At(2, 0)->Block(), column[2].get()) << "the block of row 2 falls through the stone";
  EXPECT_EQ(f.At(2, 1)->Block(), column[1].get()) << "the stone stays";
  for (int r = 3; r <= 6; ++r) EXPECT_EQ(f.At(2, r - 1)->Block(), column[static_cast<size_t>(r)].get()) << "row " << r;
  Block* fresh = f.At(2, 6)->Block();
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(std::find(column.begin(), column.end(), Engine::Ref<Block>(fresh)) != column.end());
  EXPECT_NEAR(fresh->transform()->position().y, f.At(2, 6)->Position().y + 1.1f, 1e-4f) << "one pitch above";
  EXPECT_EQ(done.count, 0) << "the slide routine runs first";
  f.tw.StepSeconds(0.35);
  EXPECT_EQ(done.count, 1) << "after 0.21 s and one pass that moved nothing";
  EXPECT_NEAR(fresh->transform()->position().y, f.At(2, 6)->Position().y, 1e-4f);
}

TEST(Gravity, AStoneStopsTheFallWithTheLevelTestOnAndTheBlockBesideSlidesIn) {
  BoardFixture f;
  SetLevelTest(true);
  Completions done;
  f.Build(StoneColumnBoard(5, 6));
  Engine::Ref<Block> slider(f.At(1, 1)->Block());
  Engine::Ref<Block> above(f.At(1, 2)->Block());
  f.grid->UpdateGrid();
  EXPECT_EQ(f.At(2, 0)->Block(), nullptr) << "gravity leaves the cell under the stone";
  ASSERT_NE(f.At(5, 6)->Block(), nullptr) << "the other column refills";
  f.tw.StepSeconds(0.25);  // inside the first pass's wait
  EXPECT_EQ(f.At(2, 0)->Block(), slider.get()) << "the left side is full, so it slides right";
  EXPECT_EQ(f.At(1, 1)->Block(), above.get()) << "its column refills from above";
  ASSERT_NE(f.At(1, 6)->Block(), nullptr);
  const auto& turns = f.grid->IsLeftTurn();
  ASSERT_EQ(turns.size(), 7u);
  for (size_t r = 0; r < turns.size(); ++r) EXPECT_EQ(turns[r], r != 1) << "only the slid row's preference flips";
  f.tw.StepSeconds(0.3);
  EXPECT_EQ(done.count, 1);
}

// What a blocker in row 1 does to the empty cell of row 0 below it. The yellow column beside it
// keeps the board playable (so that the deadlock check recolours nothing) and is too narrow a
// board for the slide.
TEST(Gravity, BlockersAndWallsDecideWhatFallsPastThem) {
  struct Case {
    const char* name;
    std::string row1, wallOfRow1;
    bool levelTest;
    bool row0Filled, row1Filled;
  };
  const std::vector<Case> cases = {
      {"a teddy bear", "A", ".", false, false, true},
      {"a stone, level test off", "0", ".", false, true, true},
      {"a stone, level test on", "0", ".", true, false, true},
      {"a block whose cell has a bottom wall", "-", "Y0001", false, false, true},
      {"a chained block", "C", ".", false, true, true},
      // An empty cell's wall counts as well: it may be filled from above (bottom wall) or not
      // at all (top wall), but nothing falls through it into the cell below.
      {"an empty cell with a bottom wall", ".", "Y0001", false, false, true},
      {"an empty cell with a top wall", ".", "Y0010", false, false, false},
      {"an empty cell with a side wall", ".", "Y1000", false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BoardFixture f;
    SetLevelTest(c.levelTest);
    Completions done;
    f.Build({"- e", c.row1 + " e", ". e"}, {". .", c.wallOfRow1 + " .", ". ."});
    Engine::Ref<Block> row1(f.At(0, 1)->Block());
    f.grid->UpdateGrid();
    f.Settle();
    EXPECT_EQ(f.At(0, 0)->Block() != nullptr, c.row0Filled);
    EXPECT_EQ(f.At(0, 1)->Block() != nullptr, c.row1Filled);
    if (row1) {
      EXPECT_EQ(f.At(0, 1)->Block(), row1.get()) << "a block that cannot move stays";
    }
    EXPECT_NE(f.At(0, 2)->Block(), nullptr) << "the top row always refills";
    EXPECT_EQ(done.count, 1);
  }
}

TEST(Gravity, AnIcedCellIsNeverRefilled) {
  BoardFixture f;
  f.Build({"- - -", ". . .", "- - -"}, {". . .", ". I .", ". . ."});
  f.grid->UpdateGrid();
  f.Settle();
  EXPECT_EQ(f.At(1, 1)->Block(), nullptr) << "neither by falling nor by sliding";
  EXPECT_NE(f.At(0, 1)->Block(), nullptr);
  EXPECT_NE(f.At(2, 1)->Block(), nullptr);
}

TEST(Gravity, AFullBoardSettlesAtOnceAndChecksForAMove) {
  BoardFixture f;
  BoardReports reports(f.tw);
  Completions done;
  // No simple block: the deadlock check always reports this board.
  f.Build({"0 0 0", "0 0 0"});
  ASSERT_EQ(reports.fakes.crashReports->Reports().size(), 1u);
  f.grid->UpdateGrid();
  EXPECT_EQ(done.count, 1) << "at once";
  EXPECT_EQ(reports.fakes.crashReports->Reports().size(), 2u) << "the deadlock check ran";
  f.Settle();
  EXPECT_EQ(done.count, 1) << "no slide routine";
}

TEST(Slide, ABlockSlidesToTheFarthestOpenCellOfItsDiagonalInOneMove) {
  BoardFixture f;
  SetLevelTest(true);
  // Stones keep gravity out of (1, 1) and (0, 0); (3, 2) starts the refill.
  f.Build({"- 0 - .", "0 . - -", ". - - -"});
  Engine::Ref<Block> slider(f.At(2, 2)->Block());
  f.grid->UpdateGrid();
  f.tw.StepSeconds(0.21 + 0.1 + 0.02);
  EXPECT_EQ(f.At(0, 0)->Block(), slider.get());
  EXPECT_NEAR(slider->transform()->position().x, f.At(0, 0)->Position().x, 1e-4f) << "there within 0.1 s";
  EXPECT_NEAR(slider->transform()->position().y, f.At(0, 0)->Position().y, 1e-4f);
  ASSERT_NE(f.At(1, 1)->Block(), nullptr) << "the refilled cell's next block takes the nearer one";
  EXPECT_NE(f.At(2, 2)->Block(), nullptr);
}

TEST(Slide, ANarrowBoardSlidesNothingAndSettlesAfterOnePass) {
  BoardFixture f;
  Completions done;
  f.Build({". .", "- -"});
  f.grid->UpdateGrid();
  EXPECT_EQ(done.count, 0);
  f.tw.StepSeconds(0.3);
  EXPECT_EQ(done.count, 0);
  f.tw.StepSeconds(0.05);
  EXPECT_EQ(done.count, 1) << "after 0.21 s and 0.11 s";
}

TEST(Gravity, AFailingRefillIsReportedAndAnnouncesNothing) {
  BoardFixture f;
  BoardReports reports(f.tw);
  Completions done;
  f.Build({". - -", "- - -"});
  Engine::Object::Destroy(f.factory->gameObject());
  f.tw.Step();
  f.grid->UpdateGrid();
  EXPECT_EQ(done.count, 0);
  const auto crumbs = reports.fakes.crashReports->Breadcrumbs();
  EXPECT_NE(std::find(crumbs.begin(), crumbs.end(), "Grid UpdateGrid"), crumbs.end());
}

}  // namespace
}  // namespace MF::Test
