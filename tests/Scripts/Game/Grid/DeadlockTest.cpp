// The deadlock check: a greedy walk for a chain of three that the player can draw, the
// recolouring of a stuck board, and the single report when recolouring does not help.
#include <gtest/gtest.h>

#include <algorithm>

#include "Scripts/Game/Grid/Blocks/Rocket.h"
#include "Scripts/Game/Grid/Blocks/SimpleBlock.h"
#include "Scripts/Game/Level/LevelData.h"
#include "tests/Scripts/Game/Grid/BoardFixture.h"
#include "tests/support/BoardReports.h"

namespace MF::Test {
namespace {

// Counts the replacements the recolouring asks for, and any that would count for score.
struct Replacements {
  Replacements()
      : sub(Block::ReplaceBlock.Subscribe([this](Block*, const Block::ReplacedEventArgs& a) {
          ++count;
          if (a.IncreaseScore() || a.PlayAnim()) ++counting;
        })) {}
  int count = 0;
  int counting = 0;
  Engine::Subscription sub;
};

// Builds the board with the random source scripted to draw, at every recolouring, the colours
// the board already has: a stuck board then stays as written through all nine recolourings.
void BuildKeepingColours(BoardFixture& f, const Factory::GridMakeParams& params) {
  std::vector<int> colours;
  for (int c = 0; c < params.Width; ++c)
    for (int r = 0; r < params.Height; ++r)
      if (params.At(c, r).BlockMakeParams.BlockType == Factory::BlockMakeType::Simple)
        colours.push_back(params.At(c, r).BlockMakeParams.SubType._value);
  for (int i = 0; i < 9; ++i)
    for (int colour : colours) f.tw.random().PushInt(colour);
  f.grid->Initialize(params);
  f.tw.StepSeconds(0.3);
}

std::string ColoursOf(BoardFixture& f) {
  std::string out;
  for (int r = f.grid->Height() - 1; r >= 0; --r)
    for (int c = 0; c < f.grid->Width(); ++c) {
      auto* simple = f.BlockAt<SimpleBlock>(c, r);
      out += simple ? static_cast<char>('0' + static_cast<int>(simple->SimpleBlockType())) : '.';
    }
  return out;
}

TEST(Deadlock, ThreeStackedBlocksAreAChain) {
  BoardFixture f;
  Replacements replaced;
  f.Build({"b a c", "c a b", "b a c"});
  EXPECT_TRUE(f.grid->IsLevelSolvable());
  EXPECT_EQ(replaced.count, 0) << "a playable board is not recoloured";
}

// Boards on which the walk finds no chain: the greedy walk and the shared visited cells miss a
// chain that could be drawn, and boards whose only chain the drawer would refuse are never
// counted as playable.
TEST(Deadlock, BoardsTheWalkCallsStuck) {
  struct Case {
    const char* name;
    std::vector<std::string> rows, obstacles;
  };
  const std::vector<Case> cases = {
      // (0, 1) is scanned first; its first qualifying neighbour, (1, 0), leads nowhere, and the
      // chain upwards is never tried.
      {"greedy", {"a c", "a b", "a c", "b a"}, {}},
      // The rocket's own failed walk marks it visited, so rocket + two blocks is not found.
      {"shared visited cells", {"f a a"}, {}},
      // A piece under ice or a chain starts no chain and is never stepped onto.
      {"an iced first piece", {"a a a"}, {"I . ."}},
      {"a chained first piece", {"a a a"}, {"C . ."}},
      // The chain cannot leave the first cell through its wall, nor enter it through that wall.
      {"a wall on the first piece's right", {"a a a"}, {"Y0100 . ."}},
      {"a wall on the last piece's left", {"a a a"}, {". . Y1000"}},
      {"no three of a colour", {"a b a", "c d c"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BoardFixture f;
    BoardReports reports(f.tw);
    Replacements replaced;
    auto params = ParseBoard(c.rows, c.obstacles);
    // The chain token draws its block's colour: give it the row's green.
    auto& first = params.At(0, 0);
    if (first.Obstacles && !first.Obstacles->empty() && first.Obstacles->front() == Kinds::Obstacle::Chain)
      first.BlockMakeParams = {Factory::BlockMakeType::Simple, Kinds::Simple::Green};
    BuildKeepingColours(f, params);
    EXPECT_FALSE(f.grid->IsLevelSolvable());
    EXPECT_EQ(reports.fakes.crashReports->Reports().size(), 1u) << "building it found it stuck too";
  }
}

TEST(Deadlock, AStuckBoardIsRecolouredNineTimesThenReportedOnce) {
  BoardFixture f;
  BoardReports reports(f.tw);
  Replacements replaced;
  BuildKeepingColours(f, ParseBoard({"f a a"}));
  EXPECT_EQ(replaced.count, 9 * 2) << "both simple blocks, nine times";
  EXPECT_EQ(replaced.counting, 0) << "recolouring plays no animation and counts for no score or goal";
  EXPECT_EQ(f.Score(), 0);
  EXPECT_EQ(ColoursOf(f), ".22");
  const auto reported = reports.fakes.crashReports->Reports();
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0].message, "CheckLevelSolution: No solution");
  const auto crumbs = reports.fakes.crashReports->Breadcrumbs();
  EXPECT_NE(std::find(crumbs.begin(), crumbs.end(), "CheckLevelSolution\nlevel: 1\n"), crumbs.end());
  EXPECT_TRUE(f.tw.logs().Contains("Something went wrong: CheckLevelSolution", Engine::LogType::Warning));
  EXPECT_NE(f.BlockAt<Rocket>(0, 0), nullptr) << "specials stay";
}

TEST(Deadlock, RecolouringStopsAsSoonAsTheBoardIsPlayable) {
  BoardFixture f;
  BoardReports reports(f.tw);
  Replacements replaced;
  // First recolouring: red, blue, red (still stuck); second: all green.
  for (int colour : {1, 3, 1, 2, 2, 2}) f.tw.random().PushInt(colour);
  f.Build({"b a b"});
  EXPECT_EQ(replaced.count, 6);
  EXPECT_EQ(replaced.counting, 0);
  EXPECT_EQ(f.Score(), 0);
  EXPECT_EQ(ColoursOf(f), "222");
  EXPECT_TRUE(reports.fakes.crashReports->Reports().empty());
}

}  // namespace
}  // namespace MF::Test
