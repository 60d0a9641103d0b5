#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Scripts/Game/Grid/Blocks/Slime.h"
#include "tests/Scripts/Game/Grid/BoardFixture.h"

namespace MF::Test {
namespace {

enum class Hit { Pop, Neighbour };

struct BlockerCase {
  const char* what;
  const char* token;
  std::vector<Hit> hits;
  std::vector<int> scoreAfterEach;
  bool gone;  // the piece has left the board once its break has played
};

const BlockerCase kBlockers[] = {
    {"a stone breaks on the third hit", "0", {Hit::Pop, Hit::Pop, Hit::Pop}, {20, 40, 81}, true},
    {"a stone takes neighbour hits the same way",
     "0",
     {Hit::Neighbour, Hit::Neighbour, Hit::Neighbour},
     {20, 40, 81},
     true},
    {"a stone placed damaged needs fewer hits", "2", {Hit::Pop}, {41}, true},
    {"a white rock breaks on the second hit", "W0", {Hit::Pop, Hit::Pop}, {20, 61}, true},
    {"a neighbour opens a closed bear without points, the next breaks it",
     "A",
     {Hit::Neighbour, Hit::Neighbour},
     {0, 21},
     true},
    {"a bear hit by pops earns for each hit", "A", {Hit::Pop, Hit::Pop}, {20, 41}, true},
    {"a neighbour's pop clears a slime", "S", {Hit::Neighbour}, {21}, true},
    {"a brick never leaves and earns nothing", "B", {Hit::Pop, Hit::Neighbour}, {0, 0}, false},
    {"a collectible earns 5 per special hit and stays", "X1", {Hit::Pop, Hit::Pop}, {5, 10}, false},
};

TEST(Blocker, HitsStagesAndPoints) {
  for (const auto& c : kBlockers) {
    SCOPED_TRACE(c.what);
    BoardFixture f;
    f.Build({c.token});
    Engine::Ref<Block> piece(f.At(0, 0)->Block());
    ASSERT_TRUE(piece);
    for (size_t i = 0; i < c.hits.size(); ++i) {
      if (c.hits[i] == Hit::Pop) piece->Pop();
      else piece->NeighbourPopped();
      EXPECT_EQ(f.Score(), c.scoreAfterEach[i]) << "after hit " << i + 1;
    }
    f.Settle();
    EXPECT_EQ(!piece, c.gone);
    EXPECT_EQ(f.Score(), c.scoreAfterEach.back()) << "a break earns nothing more when it ends";
  }
}

}  // namespace
}  // namespace MF::Test

namespace MF::Test {
namespace {

int SlimesOnBoard(BoardFixture& f) {
  int n = 0;
  for (int c = 0; c < f.grid->Width(); ++c)
    for (int r = 0; r < f.grid->Height(); ++r)
      if (Slot* s = f.At(c, r); s && s->Block() && dynamic_cast<Slime*>(s->Block())) ++n;
  return n;
}

TEST(Blocker, SlimeSpreadsOncePerTurnAndRestsAfterASlimeDied) {
  BoardFixture f;
  f.Build({"S a b", "B B B"});
  f.grid->CheckPossibleSlimes();
  EXPECT_EQ(f.grid->SlimeCount(), 2);
  EXPECT_EQ(SlimesOnBoard(f), 2);
  EXPECT_NE(dynamic_cast<Slime*>(f.At(1, 1)->Block()), nullptr) << "the one simple neighbour";
  // A slime dies: the next turn rests, the one after spreads again.
  f.At(1, 1)->Block()->NeighbourPopped();
  f.Settle();
  f.grid->UpdateGrid();
  f.Settle();
  EXPECT_EQ(f.grid->SlimeCount(), 1);
  ASSERT_TRUE(f.grid->IsSlimePopped());
  f.grid->CheckPossibleSlimes();
  EXPECT_EQ(f.grid->SlimeCount(), 1);
  f.grid->CheckPossibleSlimes();
  EXPECT_EQ(f.grid->SlimeCount(), 2);
}

TEST(Blocker, ASlimeThatCannotBeMadeLeavesTheCellEmptyAndCountsNothing) {
  BoardFixture f;
  f.Build({"S a", "B B"});
  f.RemoveBlockTemplate({Factory::BlockMakeType::Slime, Kinds::Slime::Slime});
  f.grid->CheckPossibleSlimes();
  EXPECT_EQ(f.grid->SlimeCount(), 1);
  EXPECT_EQ(f.At(1, 1)->Block(), nullptr);
  EXPECT_EQ(f.Faults(), std::vector<std::string>{});
}

}  // namespace
}  // namespace MF::Test
