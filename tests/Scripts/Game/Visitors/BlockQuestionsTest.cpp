#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Scripts/Game/Factory/BlockKindTable.h"
#include "Scripts/Game/Visitors/AllBlockKinds.h"
#include "Scripts/Game/Visitors/BlockQuestions.h"
#include "tests/Scripts/Game/Grid/BoardFixture.h"

namespace MF::Test {
namespace {

using Factory::BlockMakeType;

// Every pair the factory accepts answers its own kind, a colour only when it is a simple block,
// and casts only to its own class: a magnet has a colour but is no simple block, and a mini
// rocket is no rocket.
TEST(BlockQuestions, EveryAcceptedPairAnswersItsOwnKind) {
  BoardFixture f;
  for (const auto& p : Factory::AcceptedBlockPairs()) {
    SCOPED_TRACE(p.ToString());
    Block* b = f.factory->MakeBlock(p);
    ASSERT_NE(b, nullptr);
    const bool simple = p.BlockType == BlockMakeType::Simple;
    EXPECT_EQ(KindOf(b), p.BlockType);
    EXPECT_EQ(ColourOf(b), simple ? p.SubType.SimpleBlockType() : Kinds::Simple::None);
    EXPECT_EQ(As<SimpleBlock>(b) != nullptr, simple);
    EXPECT_EQ(As<Rocket>(b) != nullptr, p.BlockType == BlockMakeType::Rocket);
    EXPECT_EQ(As<Magnet>(b) != nullptr, p.BlockType == BlockMakeType::Magnet);
    EXPECT_EQ(As<MiniRocket>(b) != nullptr, p.BlockType == BlockMakeType::MiniRocket);
    EXPECT_EQ(As<Canon>(b) != nullptr, p.BlockType == BlockMakeType::Canon);
    EXPECT_EQ(As<Stone>(b) == b, p.BlockType == BlockMakeType::Stone);
    b->Release();
  }
}

TEST(BlockQuestions, NoBlockAnswersNothing) {
  EXPECT_EQ(KindOf(nullptr), BlockMakeType::None);
  EXPECT_EQ(ColourOf(nullptr), Kinds::Simple::None);
  EXPECT_EQ(As<SimpleBlock>(nullptr), nullptr);
}

// Only simple blocks count, each colour in the order it first occurs; a magnet of a counted
// colour, a rocket and a stone add nothing.
TEST(BlockQuestions, CountColoursCountsSimpleBlocksInFirstSeenOrder) {
  BoardFixture f;
  using K = BlockMakeType;
  const std::vector<Factory::BlockMakeParams> made = {
      {K::Simple, Kinds::Simple::Blue},  {K::Simple, Kinds::Simple::Red},        {K::Magnet, Kinds::Magnet::Red},
      {K::Simple, Kinds::Simple::Blue},  {K::Rocket, Kinds::Rocket::Horizontal}, {K::Stone, Kinds::Stone::Full},
      {K::Simple, Kinds::Simple::Green}, {K::Simple, Kinds::Simple::Blue}};
  Dictionary::BlockDict blocks;
  for (const auto& p : made) blocks.Set(f.factory->MakeBlock(p), true);

  std::vector<std::pair<Kinds::Simple, int>> seen;
  for (const auto& [colour, count] : CountColours(blocks)) seen.emplace_back(colour, count);
  const std::vector<std::pair<Kinds::Simple, int>> expected = {
      {Kinds::Simple::Blue, 3}, {Kinds::Simple::Red, 1}, {Kinds::Simple::Green, 1}};
  EXPECT_EQ(seen, expected);
  for (const auto& key : blocks.Keys()) key.get()->Release();
}

}  // namespace
}  // namespace MF::Test
