/*
 * Plays single pops and neighbour hits on tiny boards and checks the score twice, since chains,
 * totems and branch walls pay at once, while ice, bubbles and grass pay only when their break
 * animation ends. A table drives the first test: each entry builds its own board, acts on it, and
 * is read before and after the fixture settles. The second test checks that a popped piece cannot
 * earn again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Scripts/Game/Grid/Blocks/Magnet.h"
#include "Scripts/Game/Grid/Blocks/SimpleBlock.h"
#include "tests/Scripts/Game/Grid/BoardFixture.h"

namespace MF::Test {
namespace {

using Factory::BlockMakeType;

struct ScoreCase {
  const char* what;
  std::vector<std::string> rows;
  std::vector<std::string> obstacleRows;
  std::function<void(BoardFixture&)> act;
  int atOnce;  // the score right after the action
  int atEnd;   // the score once every break animation has ended
};

Block* First(BoardFixture& f) { return f.At(0, 0)->Block(); }

// The points of every pop, hit and obstacle on a one-cell board (the pieces' own effects aside).
const ScoreCase kScores[] = {
    {"a simple piece's pop", {"a"}, {}, [](auto& f) { First(f)->Pop(); }, 1, 1},
    {"a pop without effect", {"a"}, {}, [](auto& f) { First(f)->PopWithNoEffect(true); }, 1, 1},
    {"a magnet's plain pop", {"ia"}, {}, [](auto& f) { First(f)->Pop(); }, 51, 51},
    {"a magnet popped with a rocket as its replacement",
     {"ia"},
     {},
     [](auto& f) {
       // The rocket put in the magnet's place adds 25 to the magnet's own 51, which makes 76.
       First(f)->PopAndReplace({BlockMakeType::Rocket, Kinds::Rocket::Vertical});
     },
     76,
     76},
    {"a pop that leaves a magnet",
     {"a"},
     {},
     [](auto& f) {
       First(f)->PopAndReplace({BlockMakeType::Magnet, Kinds::Magnet::Red});
     },
     51,
     51},
    {"a chain goes at once", {"C"}, {}, [](auto& f) { First(f)->Pop(); }, 21, 21},
    {"a totem goes at once", {"TF_3"}, {}, [](auto& f) { First(f)->Pop(); }, 21, 21},
    {"ice scores when its break ends", {"I"}, {}, [](auto& f) { First(f)->Pop(); }, 1, 21},
    {"a bubble scores when its break ends", {"L"}, {}, [](auto& f) { First(f)->Pop(); }, 1, 21},
    {"grass scores when its break ends", {"G"}, {}, [](auto& f) { First(f)->Pop(); }, 1, 21},
    {"ice broken by a neighbour",
     {"I"},
     {},
     [](auto& f) {
       // No piece pops here, so the pop's 1 point is missing and only the ice's 20 arrive, late.
       f.At(0, 0)->NeighbourPop({false, true, false, false});
     },
     0,
     20},
    {"a branch's piece pops: 5 per standing wall", {"Y1011"}, {}, [](auto& f) { First(f)->Pop(); }, 16, 16},
    {"a neighbour hit breaks one branch wall",
     {"Y1001"},
     {},
     [](auto& f) {
       // One flag hits one wall: 5 points for it, and the other wall of Y1001 earns nothing.
       f.At(0, 0)->NeighbourPop({false, true, false, false});
     },
     5,
     5},
    {"the top obstacle alone takes the pop", {"I"}, {"C"}, [](auto& f) { First(f)->Pop(); }, 21, 21},
};

TEST(Score, PointsOfPopsHitsAndObstacles) {
  for (const auto& c : kScores) {
    SCOPED_TRACE(c.what);
    BoardFixture f;
    f.Build(c.rows, c.obstacleRows);
    ASSERT_EQ(f.Score(), 0);
    c.act(f);
    // Must be read before Settle, or the late points would already be in: ice gives 1 here and 21
    // below.
    EXPECT_EQ(f.Score(), c.atOnce);
    f.Settle();
    EXPECT_EQ(f.Score(), c.atEnd);
  }
}

TEST(Score, APoppedPieceScoresOnce) {
  BoardFixture f;
  f.Build({"a ia"});
  Block* simple = f.At(0, 0)->Block();
  Block* magnet = f.At(1, 0)->Block();
  simple->Pop();
  simple->Pop();
  magnet->Pop();
  // The magnet has already popped, so this earns neither another 51 nor the 25 of a new rocket;
  // the total stays 52.
  magnet->PopAndReplace({BlockMakeType::Rocket, Kinds::Rocket::Vertical});
  EXPECT_EQ(f.Score(), 1 + 51);
  f.Settle();
}

}  // namespace
}  // namespace MF::Test
