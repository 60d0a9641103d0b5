#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GrimletLevels/Scripts/Converter.h"
#include "Scripts/Game/Grid/Blocks/SimpleBlock.h"
#include "tests/Scripts/Game/Managers/ChainFixture.h"

namespace MF::Test {
namespace {

using Cell = ChainFixture::Cell;

// A yellow converter in the middle; five of its eight neighbours have other colours.
const std::vector<std::string> kMixed = {"b b c", "e V4 b", "e e a"};

// The colour letter of every cell, top row first ("?" for a cell without a simple piece).
std::vector<std::string> Colours(const ChainFixture& f) {
  std::vector<std::string> rows;
  for (int r = f.grid->Height() - 1; r >= 0; --r) {
    std::string row;
    for (int c = 0; c < f.grid->Width(); ++c) {
      auto* simple = f.BlockAt<SimpleBlock>(c, r);
      const char* letters = "?bacedX";  // None, Red, Green, Blue, Yellow, Purple
      row += simple ? letters[static_cast<int>(simple->SimpleBlockType())] : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

// Records the cells BlockConverted names.
struct ConvertedLog {
  explicit ConvertedLog(ChainFixture& f)
      : sub(Converter::BlockConverted.Subscribe(
            [this, &f](Slot* slot) { cells.push_back(f.grid->GetSlotRowCol(slot)); })) {}
  std::vector<Cell> cells;
  Engine::Subscription sub;
};

TEST(Converter, RecoloursItsNeighboursWhileSelectedAndGivesThemBackOnAShortChain) {
  ChainFixture f;
  f.Build(kMixed);
  ConvertedLog log(f);
  auto* converter = f.BlockAt<Converter>(1, 1);
  ASSERT_TRUE(converter);
  f.Point({0, 0});
  f.Point({1, 1});
  EXPECT_EQ(Colours(f), (std::vector<std::string>{"eee", "e?e", "eee"}));
  EXPECT_EQ(converter->GetConversionState(), Converter::ConversionState::Converted);
  EXPECT_TRUE(log.cells.empty()) << "each recolouring is announced a little later";
  f.tw.StepSeconds(0.2);
  std::sort(log.cells.begin(), log.cells.end());
  EXPECT_EQ(log.cells, (std::vector<Cell>{{0, 2}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}));

  f.drawer->Complete();
  EXPECT_EQ(Colours(f), (std::vector<std::string>{"bbc", "e?b", "eea"}));
  EXPECT_EQ(converter->GetConversionState(), Converter::ConversionState::Idle);
  EXPECT_FALSE(converter->HasPopped());
}

TEST(Converter, APoppingChainLeavesTheNeighboursRecoloured) {
  ChainFixture f;
  f.Build(kMixed);
  f.Point({0, 0});
  f.Point({1, 1});
  f.Point({1, 0});
  f.drawer->Complete();
  // The chain's cells are empty now; the rest keeps the converter's colour.
  EXPECT_EQ(Colours(f), (std::vector<std::string>{"eee", "e?e", "??e"}));
  f.Settle();
}

TEST(Converter, AmongNeighboursOfItsOwnColourItRecordsNothingYetIsConverted) {
  ChainFixture f;
  f.Build({"e e e", "e V4 e", "e e e"});
  ConvertedLog log(f);
  auto* converter = f.BlockAt<Converter>(1, 1);
  f.Point({1, 1});
  f.tw.StepSeconds(0.2);
  EXPECT_EQ(converter->GetConversionState(), Converter::ConversionState::Converted);
  EXPECT_TRUE(converter->ReplacedBlocks().empty());
  EXPECT_TRUE(log.cells.empty());
}

TEST(Converter, SteppingBackToItKeepsTheRecordAndSteppingBackOverItGivesTheColoursBack) {
  ChainFixture f;
  f.Build(kMixed);
  ConvertedLog log(f);
  auto* converter = f.BlockAt<Converter>(1, 1);
  f.Point({0, 0});
  f.Point({1, 1});
  f.Point({2, 1});  // a recoloured neighbour joins the chain
  ASSERT_EQ(f.drawer->GetChainCount(), 3);
  // Back to the converter: it is selected again without recolouring, so its record of the
  // former colours survives.
  f.Point({1, 1});
  f.Point({1, 1});
  ASSERT_EQ(f.drawer->GetChainCount(), 2);
  EXPECT_TRUE(converter->IsSelected());
  EXPECT_EQ(converter->ReplacedBlocks().size(), 5u);
  f.tw.StepSeconds(0.2);
  EXPECT_EQ(log.cells.size(), 5u);
  // Back over it: it leaves the chain and gives the colours back.
  f.Point({0, 0});
  f.Point({0, 0});
  ASSERT_EQ(f.drawer->GetChainCount(), 1);
  EXPECT_EQ(Colours(f), (std::vector<std::string>{"bbc", "e?b", "eea"}));
  EXPECT_EQ(converter->GetConversionState(), Converter::ConversionState::Idle);
  f.drawer->Complete();
}

// A rocket takes the converter's row along, then the converter recolours a piece of that row:
// the piece in the pop set is gone, and the release must neither touch it nor pop its successor.
TEST(Converter, APieceRecolouredAfterARocketTookItAlongIsSkippedByThePops) {
  ChainFixture f;
  f.Build({"e e b", "f V4 b", "e e e"});
  f.Point({0, 1});
  f.Point({1, 1});
  f.Point({1, 0});
  auto* successor = f.BlockAt<SimpleBlock>(2, 1);
  ASSERT_TRUE(successor);
  EXPECT_EQ(successor->SimpleBlockType(), SimpleBlock::Type::Yellow);
  f.drawer->Complete();
  const auto popped = [&f](const std::string& cell) {
    return std::count(f.events.begin(), f.events.end(), "PopBegan " + cell);
  };
  EXPECT_EQ(popped("(0,1)"), 1);
  EXPECT_EQ(popped("(1,1)"), 1);
  EXPECT_EQ(popped("(1,0)"), 1);
  EXPECT_EQ(popped("(2,1)"), 0);
  ASSERT_EQ(f.BlockAt<SimpleBlock>(2, 1), successor);
  EXPECT_FALSE(successor->HasPopped());
  f.Settle();
}

}  // namespace
}  // namespace MF::Test
