/*
 * Checks what the board does with rockets and magnets that lie side by side. A board is built from
 * text, ComboLog starts listening to the static merge, swap and combo-pop events, and
 * Grid::ComboCheck is called once. The merge result arrives before that call returns, while swaps
 * and pops are read after the fixture has run on for a while.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Game/Grid/Blocks/Magnet.h"
#include "Scripts/Game/Grid/Blocks/Rocket.h"
#include "Scripts/Game/Managers/DrawChain.h"
#include "tests/Scripts/Game/Managers/ChainFixture.h"

namespace MF::Test {
namespace {

using Cell = std::pair<int, int>;
using Cells = std::vector<Cell>;

// Records every merge announcement, every piece swapped for another and every combo pop.
struct ComboLog {
  // The handlers hold this and the fixture by reference, so the log must not be copied or moved;
  // declaring it after the fixture destroys it first.
  explicit ComboLog(ChainFixture& f) {
    merged = Grid::ComboMergeCompleted.Subscribe([this](bool found) { announced.push_back(found); });
    replaced = Block::ReplaceBlock.Subscribe([this, &f](Block* sender, const Block::ReplacedEventArgs&) {
      replacedCells.push_back(f.grid->GetSlotRowCol(sender->GetSlot()));
    });
    popped = DrawChain::ComboPopCompleted.Subscribe(
        [this](DrawChain*, const DrawChain::DrawCompleteAgrs& a) { comboPops.push_back(a.RealChainLength); });
  }
  std::vector<bool> announced;
  Cells replacedCells;
  std::vector<int> comboPops;
  Engine::Subscription merged, replaced, popped;
};

// Cells are {column, row} with row 0 at the bottom: in {"c c c", "a b d", "f f b"} the rockets are
// at {0, 0} and {1, 0}. Keep replaced in ascending order, because the test sorts only what it
// recorded.
struct MergeCase {
  const char* what;
  std::vector<std::string> rows;  // top first; the top row leaves a chain so nothing is recoloured
  Cells replaced;                 // the cells whose piece was swapped, once each
  std::vector<int> comboPops;     // the length of each combo pop
};

// In the second case the two-way rocket is at {1, 0} with a cell on both sides, giving length 3;
// in the third it is at {0, 0} with nothing to its left, so one cell is swapped and the length is
// 2.
const MergeCase kMerges[] = {
    {"two one-way rockets become two-way rockets", {"c c c", "a b d", "f f b"}, {{0, 0}, {1, 0}}, {2}},
    {"a one-way rocket onto a two-way one beside it: both sides convert",
     {"c c c", "a b d", "f h b"},
     {{0, 0}, {2, 0}},
     {3}},
    {"a two-way rocket with a one-way one after it: the one-way one travels, the edge stops a side",
     {"c c c", "a b d", "h f b"},
     {{1, 0}},
     {2}},
    {"a one-way rocket above a two-way one: the cells below and above convert",
     {"g a d", "h b b", "c c c"},
     {{0, 0}, {0, 2}},
     {3}},
    {"two two-way rockets at the edge: only neighbours inside, a stone keeps its piece",
     {"c c c", "0 a d", "h h b"},
     {{0, 0}, {1, 1}, {2, 0}, {2, 1}},
     {6}},
    {"three rockets in a row: the shared rocket merges once", {"c c c", "a b d", "f f f"}, {{0, 0}, {1, 0}}, {2}},
};

TEST(Combo, MergeTable) {
  for (const auto& c : kMerges) {
    SCOPED_TRACE(c.what);
    ChainFixture f;
    f.Build(c.rows);
    // Created after Build, so that only swaps made by the merge are recorded.
    ComboLog log(f);
    f.grid->ComboCheck();
    // Read before any time passes. A failure here ends the whole test, so the later cases do not
    // run.
    ASSERT_EQ(log.announced, std::vector<bool>{true});
    // The merges act before any of their pops; give the pops time to end.
    f.tw.StepSeconds(0.95);
    // Sorting ignores the order of the swaps but keeps duplicates, so a cell swapped twice fails
    // the comparison.
    auto replaced = log.replacedCells;
    std::sort(replaced.begin(), replaced.end());
    EXPECT_EQ(replaced, c.replaced);
    EXPECT_EQ(log.comboPops, c.comboPops);
    for (int i = 0; i < 6; ++i) f.Settle();
    EXPECT_EQ(f.Faults(), std::vector<std::string>{});
  }
}

TEST(Combo, MagnetPairsPopTheirColourOrTheWholeBoard) {
  {
    SCOPED_TRACE("a magnet and a one-way rocket: every red piece becomes a rocket, the rocket leaves");
    ChainFixture f;
    f.Build({"c c c", "b a b", "ib f d"});
    ComboLog log(f);
    // These follow the pieces rather than their cells, so the end of the test can tell that both
    // are gone.
    Engine::Ref<Block> rocket(f.At(1, 0)->Block());
    Engine::Ref<Block> magnet(f.At(0, 0)->Block());
    // The magnet's pop is only begun; in the game the phase switcher ends it and takes it away.
    auto finishMagnets = Block::PopBegan.Subscribe([](Block* sender, const Block::PoppedEventArgs&) {
      if (auto* m = dynamic_cast<Magnet*>(sender)) {
        m->OnPopFinish();
        Engine::Object::Destroy(m->gameObject());
      }
    });
    f.grid->ComboCheck();
    for (int i = 0; i < 6; ++i) f.Settle();
    auto replaced = log.replacedCells;
    std::sort(replaced.begin(), replaced.end());
    EXPECT_EQ(replaced, (Cells{{0, 1}, {2, 1}}));
    EXPECT_EQ(log.comboPops.size(), 1u);
    EXPECT_FALSE(rocket);
    EXPECT_FALSE(magnet) << "a magnet left unlinked would stay over the board and take the pointer";
    EXPECT_EQ(f.Faults(), std::vector<std::string>{});
  }
  {
    SCOPED_TRACE("two magnets: every piece pops, none is swapped");
    ChainFixture f;
    f.Build({"c c c", "b a b", "ib ia d"});
    ComboLog log(f);
    f.grid->ComboCheck();
    for (int i = 0; i < 8; ++i) f.Settle();
    EXPECT_TRUE(log.replacedCells.empty());
    EXPECT_EQ(log.comboPops.size(), 1u);
    EXPECT_EQ(f.Faults(), std::vector<std::string>{});
  }
}

TEST(Combo, NothingToMergeIsAnnouncedAsFalse) {
  ChainFixture f;
  // The green piece at {1, 0} keeps the two rockets apart.
  f.Build({"c c c", "f a h"});
  ComboLog log(f);
  f.grid->ComboCheck();
  f.Settle();
  EXPECT_EQ(log.announced, std::vector<bool>{false});
  EXPECT_TRUE(log.replacedCells.empty());
}

}  // namespace
}  // namespace MF::Test
