// The hint search: which chain it answers with on boards whose answer can be worked out by hand
// (the one-colour snake, ties, the colour a rocket start takes, covered cells), and that it gives
// exactly the paths of the tree search on many seeded boards with specials and obstacles.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Game/Hints/HintBoard.h"
#include "Scripts/Game/Hints/HintManager.h"
#include "Scripts/Game/Hints/HintSearch.h"
#include "Scripts/Game/Hints/HintTreeSearch.h"
#include "tests/Scripts/Game/Grid/BoardFixture.h"
#include "tests/support/BoardReports.h"

namespace {

using namespace MF;
using Cell = std::pair<int, int>;

// The board's cells of a path, last cell first.
std::vector<Cell> Cells(const Grid& grid, const std::vector<Block*>& path) {
  std::vector<Cell> out;
  for (Block* b : path) out.push_back(grid.GetSlotRowCol(b->GetSlot()));
  return out;
}

std::vector<Block*> Blocks(const HintBoard& board, const HintSearch::CellPath& path) {
  std::vector<Block*> out;
  for (int cell : path) out.push_back(board.At(cell).Block);
  return out;
}

// Every start's best path as the search gives it.
std::vector<std::vector<Block*>> Search(const Grid& grid) {
  const HintBoard board = HintBoard::FromGrid(grid);
  std::vector<HintSearch::CellPath> paths;
  HintSearch search;
  EXPECT_TRUE(search.PrepareAllSolutions(board, paths));
  std::vector<std::vector<Block*>> out;
  for (const auto& p : paths) out.push_back(Blocks(board, p));
  return out;
}

TEST(HintSearch, OnAOneColourBoardEveryStartFindsAChainAndTheFirstIsTheFullSnake) {
  MF::Test::BoardFixture f;
  const std::string row = "b b b b b b b";
  Grid& grid = f.Build({row, row, row, row, row, row, row});
  const auto paths = Search(grid);
  ASSERT_EQ(paths.size(), 49u);
  // Up columns 0 and 1 in a zigzag, down 2 and 3, up 4 and 5, then straight down column 6.
  std::vector<Cell> snake;
  for (int r = 0; r < 7; ++r) snake.insert(snake.end(), {{0, r}, {1, r}});
  snake.insert(snake.end(), {{2, 6}, {3, 6}});
  for (int r = 5; r >= 0; --r) snake.insert(snake.end(), {{2, r}, {3, r}});
  for (int r = 0; r < 7; ++r) snake.insert(snake.end(), {{4, r}, {5, r}});
  for (int r = 6; r >= 0; --r) snake.push_back({6, r});
  std::vector<Cell> found = Cells(grid, paths[0]);
  std::reverse(found.begin(), found.end());  // the path is stored from its end
  EXPECT_EQ(found, snake);
  EXPECT_EQ(HintTreeSearch(&grid).PrepareAllSolutions(), paths);
}

// A board from text without a scene (a live board would recolour one without a move): block tokens
// as in BoardText, covers as one letter per cell ("I" ice, "C" chain, "G" grass, "L" bubble, "-").
HintBoard TextBoard(const std::vector<std::string>& rows, const std::vector<std::string>& covers = {}) {
  const int height = static_cast<int>(rows.size());
  const int width = static_cast<int>(MF::Test::SplitTokens(rows[0]).size());
  std::vector<HintBoard::Cell> cells(static_cast<size_t>(width * height));
  for (int i = 0; i < height; ++i) {
    const auto tokens = MF::Test::SplitTokens(rows[static_cast<size_t>(i)]);
    const auto coverTokens =
        covers.empty() ? std::vector<std::string>{} : MF::Test::SplitTokens(covers[static_cast<size_t>(i)]);
    for (int c = 0; c < width; ++c) {
      const auto description = MF::Test::ParseCell(tokens[static_cast<size_t>(c)]);
      auto& cell = cells[static_cast<size_t>(c * height + height - 1 - i)];
      const auto kind = description.BlockMakeParams.BlockType;
      cell.Visible = description.Type != Factory::SlotMakeType::Invisible;
      cell.HasBlock = kind != Factory::BlockMakeType::None;
      cell.SubType = description.BlockMakeParams.SubType._value;
      cell.BlockRole = kind == Factory::BlockMakeType::Rocket ? HintBoard::Role::Wild
                       : kind == Factory::BlockMakeType::Simple || kind == Factory::BlockMakeType::Magnet
                           ? HintBoard::Role::Coloured
                           : HintBoard::Role::Other;
      const std::string cover = coverTokens.empty() ? "-" : coverTokens[static_cast<size_t>(c)];
      cell.Covered = cover == "I" || cover == "C";
    }
  }
  return HintBoard(std::vector<int>(static_cast<size_t>(width), height), cells);
}

// Small boards with one known answer for one start: the first chain that finishes wins ties, a
// rocket start takes the subtype number of its first neighbour as colour whatever that neighbour
// is, covered cells are never entered but may start a chain, grass and bubble are passed through.
TEST(HintSearch, AnswersForOneStart) {
  struct Case {
    const char* what;
    std::vector<std::string> rows, covers;
    Cell start;
    std::vector<Cell> path;  // from the chain's end; empty for no chain
  };
  const std::vector<Case> cases = {
      {"of two chains of three the one met first", {"b 0 0", "b b 0"}, {}, {0, 0}, {{0, 1}, {1, 0}, {0, 0}}},
      {"the longer one even when met later", {"b b 0", "b 0 b"}, {}, {0, 0}, {{2, 0}, {1, 1}, {0, 1}, {0, 0}}},
      {"a rocket's first neighbour fixes the colour", {"a b 0", "f b a"}, {}, {0, 0}, {{1, 1}, {1, 0}, {0, 0}}},
      {"a rocket neighbour gives its axis number (1: red)", {"a a a", "g f a"}, {}, {0, 0}, {}},
      {"and so does a vertical one (2: green)",
       {"a a a", "g f a"},
       {},
       {1, 0},
       {{2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 0}, {1, 0}}},
      {"a stone fixes it too, never joining (stage 1: red)", {"a a 0", "f 1 b"}, {}, {0, 0}, {}},
      {"a full stone's 0 leaves it open", {"a a 0", "f 0 b"}, {}, {0, 0}, {{0, 1}, {1, 1}, {0, 0}}},
      {"rockets join a chain of any colour", {"0 0 0", "b h b"}, {}, {0, 0}, {{2, 0}, {1, 0}, {0, 0}}},
      {"magnets join their colour", {"0 0 0", "b ib b"}, {}, {0, 0}, {{2, 0}, {1, 0}, {0, 0}}},
      {"other blockers never join", {"0 0 0", "b B b"}, {}, {0, 0}, {}},
      {"an iced cell is never entered", {"b b b b"}, {"- I - -"}, {0, 0}, {}},
      {"a chained cell is never entered", {"b b b b"}, {"- C - -"}, {0, 0}, {}},
      {"an iced start is accepted", {"b b b b"}, {"- I - -"}, {1, 0}, {{3, 0}, {2, 0}, {1, 0}}},
      {"a chained start is accepted", {"b b b b"}, {"- - C -"}, {2, 0}, {{0, 0}, {1, 0}, {2, 0}}},
      {"grass and bubble are passed through", {"b b b"}, {"G L -"}, {0, 0}, {{2, 0}, {1, 0}, {0, 0}}},
      {"invisible cells are nobody's neighbours", {"b * b", "b * b"}, {}, {0, 0}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const HintBoard board = TextBoard(c.rows, c.covers);
    const int height = static_cast<int>(c.rows.size());
    HintSearch search;
    const auto& result = search.SolutionFrom(board, board.CellAt(c.start.first, c.start.second));
    EXPECT_EQ(result.SolutionExists, !c.path.empty());
    std::vector<Cell> cells;
    for (int cell : result.Path) cells.push_back({cell / height, cell % height});
    EXPECT_EQ(cells, c.path);
  }
}

TEST(HintSearch, TheColumnCounterGivesUpAfterNineColumnsWithoutAChain) {
  // Ten columns of stones (no start at all), then a chain the search never reaches.
  const HintBoard board = TextBoard({"0 0 0 0 0 0 0 0 0 0 b b b"});
  std::vector<HintSearch::CellPath> paths;
  HintSearch search;
  EXPECT_FALSE(search.PrepareAllSolutions(board, paths));
  EXPECT_TRUE(paths.empty());
  EXPECT_EQ(search.SolutionCheckLimiter(), 10);
}

TEST(HintSearch, BoardsOverSixtyFourCellsAreRefused) {
  EXPECT_THROW(HintBoard({65}, std::vector<HintBoard::Cell>(65)), std::invalid_argument);
  EXPECT_THROW(HintBoard({3, 3}, std::vector<HintBoard::Cell>(5)), std::invalid_argument);
}

// A seeded 7 x 7 board of the given number of colours with rockets, magnets, blockers, covers and
// holes in it.
std::pair<std::vector<std::string>, std::vector<std::string>> RandomBoard(unsigned seed, int colours) {
  std::mt19937 rng(seed);
  const std::string letters = "bacde";
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  std::vector<std::string> rows, obstacles;
  for (int r = 0; r < 7; ++r) {
    std::string row, cover;
    for (int c = 0; c < 7; ++c) {
      const int roll = pick(100);
      std::string t(1, letters[static_cast<size_t>(pick(colours))]);
      if (roll < 8) t = std::string(1, "fgh"[pick(3)]);
      else if (roll < 13) t = "i" + t;
      else if (roll < 17) t = std::string(1, "012"[pick(3)]);
      else if (roll < 19) t = "B";
      else if (roll < 21) t = "*";
      else if (roll < 23) t = pick(2) ? "V4" : "V5";
      const int coverRoll = pick(100);
      const char* o = coverRoll < 6 ? "I" : coverRoll < 12 ? "C" : coverRoll < 17 ? "G" : coverRoll < 22 ? "L" : "-";
      if (t == "*") o = "-";
      row += (c ? " " : "") + t;
      cover += std::string(c ? " " : "") + o;
    }
    rows.push_back(row);
    obstacles.push_back(cover);
  }
  return {rows, obstacles};
}

TEST(HintSearch, GivesThePathsOfTheTreeSearchOnSeededBoards) {
  for (int colours : {5, 4, 3, 2}) {
    MF::Test::BoardFixture f;
    for (unsigned seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(testing::Message() << colours << " colours, seed " << seed);
      const auto [rows, obstacles] = RandomBoard(seed * 7919u + static_cast<unsigned>(colours), colours);
      Grid& grid = f.Build(rows, obstacles);
      EXPECT_EQ(Search(grid), HintTreeSearch(&grid).PrepareAllSolutions());
    }
  }
}

// A broken step or parent check leaves its state dump in the error log and the crash reports and
// sends the exception; the parent check then answers "on the chain", so the walk never loops.
TEST(HintTreeSearch, ABrokenStepOrParentCheckLeavesItsStateDump) {
  MF::Test::BoardFixture f;
  MF::Test::BoardReports reports(f.tw);
  Grid& grid = f.Build({"b b", "b b", "b b"});
  HintTreeSearch search(&grid);
  search.SolutionHelper(nullptr);
  const std::string step =
      "HintManager | SolutionHelper\nGrid: True\nSlots: True\nwidth: 2\nheight_0: 3\nheight_1: 3\n"
      "_allPaths: True\n_allPaths count: 0\n_solutionCheckLimiter: 0\n_solutionLoopLimiter: 0\n";
  EXPECT_TRUE(f.tw.logs().Contains(step, Engine::LogType::Error));

  HintManager::Tree node{grid.GetSlot(0, 0), nullptr, {}, Kinds::Simple::Red, 1};
  EXPECT_TRUE(search.CheckIfSlotIsAnyParent(nullptr, &node));
  const std::string check =
      "HintManager | CheckIfSlotIsAnyParent\nslot: False\ntree: True\n_solutionCheckLimiter: 0\n"
      "_solutionLoopLimiter: 0\n";
  EXPECT_TRUE(f.tw.logs().Contains(check, Engine::LogType::Error));
  const auto crumbs = reports.fakes.crashReports->Breadcrumbs();
  EXPECT_NE(std::find(crumbs.begin(), crumbs.end(), step), crumbs.end());
  EXPECT_NE(std::find(crumbs.begin(), crumbs.end(), check), crumbs.end());
  EXPECT_EQ(reports.fakes.crashReports->Reports().size(), 2u);

  // The check itself: ancestors and children already tried count, the node's own slot does not.
  HintTree* child = node.Children.emplace_back(std::make_unique<HintTree>()).get();
  child->Node = grid.GetSlot(1, 0);
  child->Parent = &node;
  HintTree* grandchild = child->Children.emplace_back(std::make_unique<HintTree>()).get();
  grandchild->Node = grid.GetSlot(1, 1);
  grandchild->Parent = child;
  EXPECT_TRUE(search.CheckIfSlotIsAnyParent(grid.GetSlot(0, 0), grandchild));
  EXPECT_TRUE(search.CheckIfSlotIsAnyParent(grid.GetSlot(1, 1), child));
  EXPECT_FALSE(search.CheckIfSlotIsAnyParent(grid.GetSlot(1, 1), grandchild));
  EXPECT_FALSE(search.CheckIfSlotIsAnyParent(grid.GetSlot(0, 1), grandchild));
}

TEST(HintTreeSearch, WithoutABoardNothingIsFoundAndTheDumpSaysSo) {
  MF::Test::BoardFixture f;
  EXPECT_TRUE(HintTreeSearch(nullptr).PrepareAllSolutions().empty());
  EXPECT_TRUE(f.tw.logs().Contains(
      "HintManager | PrepareAllSolutions\nGrid: False\n_allPaths: True\n_allPaths count: 0\n_solutionCheckLimiter: 0\n",
      Engine::LogType::Error));
}

}  // namespace
