/*
 * Checks the block and grid factories and the plain description structs that tell them what to
 * build. The factory tests start from a BoardFixture, whose world already holds one registered
 * BlockFactory with its templates, so a further factory added by a test is a duplicate. Requests
 * go in as kind and subtype pairs, and the outcome is a block, a null or a NotImplementedError.
 * The description tests work mostly on bare values and compare exact texts; the last one runs the
 * other way and reads a live board back into a description.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Scripts/Game/Factory/BlockFactory.h"
#include "Scripts/Game/Factory/FactoryErrors.h"
#include "Scripts/Game/Factory/GridFactory.h"
#include "Scripts/Game/Visitors/BlockDataTypeVisitor.h"
#include "engine/core/GameObject.h"
#include "tests/Scripts/Game/Grid/BoardFixture.h"

namespace MF::Test {
namespace {

using Factory::BlockFactory;
using Factory::BlockMakeParams;
using Factory::BlockMakeSubType;
using Factory::BlockMakeType;
using K = BlockMakeType;

// One request and its expected outcome. The subtype is a raw int so that the table can also hold
// values outside a kind's range, such as -1 or 6 for a simple block.
struct PairCase {
  K kind;
  int sub;
  bool accepted;
};

// The factory's table: which (kind, subtype) pairs make a block and which are refused.
const PairCase kPairs[] = {
    {K::Simple, 0, true},
    {K::Simple, 1, true},
    {K::Simple, 5, true},
    {K::Simple, 6, false},
    {K::Simple, -1, false},
    {K::Rocket, 0, true},
    {K::Rocket, 3, true},
    {K::Rocket, 4, false},
    {K::Magnet, 0, false},
    {K::Magnet, 1, true},
    {K::Magnet, 5, true},
    {K::Magnet, 6, false},
    {K::Stone, 0, true},
    {K::Stone, 2, true},
    {K::Stone, 3, false},
    {K::Stone, 4, false},
    {K::Brick, 0, true},
    {K::Brick, 7, true},
    {K::Slime, 3, true},
    {K::TeddyBear, 9, true},
    {K::Collectible, 0, false},
    {K::Collectible, 1, true},
    {K::Collectible, 8, true},
    {K::Collectible, 9, false},
    {K::WhiteRock, 0, true},
    {K::WhiteRock, 1, true},
    {K::WhiteRock, 2, false},
    {K::WhiteRock, 3, false},
    {K::MiniRocket, 1, true},
    {K::MiniRocket, 3, true},
    {K::MiniRocket, 4, false},
    {K::MiniRocket, 5, false},
    {K::MiniRocket, 0, false},
    {K::Converter, 4, true},
    {K::Converter, 5, true},
    {K::Converter, 1, false},
    {K::Converter, 3, false},
    {K::Converter, 0, false},
    {K::Canon, 1, true},
    {K::Canon, 2, true},
    {K::Canon, 0, false},
    {K::Canon, 3, false},
    {K::Branch, 0, false},
    {K::Branch, 6, false},
    {static_cast<K>(15), 0, false},
    {static_cast<K>(-1), 1, false},
};

// Walks the whole table on one board. A refused pair must throw rather than return null, because
// null has its own meaning, tested below.
TEST(BlockFactory, MakesAcceptedPairsAndRefusesTheRest) {
  BoardFixture f;
  for (const auto& c : kPairs) {
    SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << " sub " << c.sub);
    const BlockMakeParams p{c.kind, BlockMakeSubType(c.sub)};
    if (!c.accepted) {
      EXPECT_THROW(f.factory->MakeBlock(p), Factory::NotImplementedError);
      continue;
    }
    // The fixture registers a template for every accepted pair, so null here is a failure, and the
    // assertion stops the test before the pointer is used.
    Block* block = f.factory->MakeBlock(p);
    ASSERT_NE(block, nullptr);
    // The kind and subtype are read back from the block through the visitor, so a template
    // registered under the wrong pair shows up as a mismatch.
    BlockDataTypeVisitor v;
    block->Accept(v);
    EXPECT_EQ(v.BlockType(), c.kind);
    // Brick, slime and teddy bear ignore the subtype: they come from their one template.
    const bool ignoresSub = c.kind == K::Brick || c.kind == K::Slime || c.kind == K::TeddyBear;
    // Brick 7, for example, is accepted, but its block need not report 7.
    if (!ignoresSub) {
      EXPECT_EQ(v.SubType()._value, c.sub);
    }
    EXPECT_EQ(block->GetSlot(), nullptr) << "a new block has no slot until it is moved";
    EXPECT_EQ(block->transform()->parent(), f.factory->_blockParent.get());
    // The integrity check counts a live, unpopped block that no slot holds as a fault, so these
    // loose blocks are released before the fixture goes.
    block->Release();
  }
}

TEST(BlockFactory, NoneAndEmptyMakeNothingAndAMissingTemplateGivesNull) {
  BoardFixture f;
  // 99 fits no kind in the table, yet nothing is thrown: for None and Empty the subtype plays no
  // part.
  for (int sub : {0, 3, 99}) {
    EXPECT_EQ(f.factory->MakeBlock({K::None, BlockMakeSubType(sub)}), nullptr);
    EXPECT_EQ(f.factory->MakeBlock({K::Empty, BlockMakeSubType(sub)}), nullptr);
  }
  // Only the red template goes. Red is still an accepted pair, so the result is null and not an
  // error, and blue still works because templates are found per pair.
  f.RemoveBlockTemplate({K::Simple, Kinds::Simple::Red});
  EXPECT_EQ(f.factory->MakeBlock({K::Simple, Kinds::Simple::Red}), nullptr);
  Block* blue = f.factory->MakeBlock({K::Simple, Kinds::Simple::Blue});
  ASSERT_NE(blue, nullptr);
  blue->Release();
}

TEST(BlockFactory, SecondFactoryWarnsAndRemovesItself) {
  BoardFixture f;
  auto* second = Engine::GameObject::Create("Second")->AddComponent<BlockFactory>();
  // No frame has run since AddComponent, so the duplicate must be marked destroyed while it is
  // being added. The returned pointer can still be asked about it.
  EXPECT_TRUE(second->IsDestroyed());
  EXPECT_EQ(BlockFactory::Instance(), f.factory);
  EXPECT_TRUE(f.tw.logs().Contains("Additional BlockFactory object is trying to be created. Destroying instance",
                                   Engine::LogType::Warning));
}

TEST(BlockFactory, DestroyedFactoryCountsAsAbsentSoTheNextRegisters) {
  BoardFixture f;
  Engine::Object::Destroy(f.factory->gameObject());
  // A frame runs between the destruction and the next factory, so the case covered is a factory
  // that is already gone.
  f.tw.Step();
  auto* next = Engine::GameObject::Create("Next")->AddComponent<BlockFactory>();
  EXPECT_EQ(BlockFactory::Instance(), next);
}

TEST(GridFactory, MakesAnInitializedBoardAndRegistersOnce) {
  BoardFixture f;
  auto* gf = Engine::GameObject::Create("GridFactory")->AddComponent<Factory::GridFactory>();
  // The template must be set before MakeGrid; here it is just a root object with a Grid component.
  gf->_gridTemplate = Engine::Template("Grid", [](Engine::GameObject& root) { root.AddComponent<Grid>(); });
  Grid* made = gf->MakeGrid(ParseBoard({"a b", "c d"}));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Width(), 2);
  // Rows are given top first, so (1, 1) is the cell of "b". A block in it shows that the returned
  // board is already filled.
  EXPECT_NE(made->GetSlot(1, 1)->Block(), nullptr);
  auto* second = Engine::GameObject::Create("GridFactory2")->AddComponent<Factory::GridFactory>();
  EXPECT_TRUE(second->IsDestroyed());
  EXPECT_EQ(Factory::GridFactory::Instance(), gf);
  EXPECT_TRUE(f.tw.logs().Contains("Additional GridFactory object is trying to be created.", Engine::LogType::Warning));
}

// A subtype is one stored number, and each view merely reads it as another enum. Purple is 5 for
// both simple blocks and magnets, and a converter's value can be read as a mini rocket's without
// any check of the kind.
TEST(BlockDescriptions, SubtypeViewsShareOneWord) {
  BlockMakeSubType magnet(Kinds::Magnet::Purple);
  EXPECT_EQ(magnet._value, static_cast<int>(Kinds::Simple::Purple));
  EXPECT_EQ(magnet.SimpleBlockType(), Kinds::Simple::Purple);
  EXPECT_EQ(BlockMakeSubType(Kinds::Converter::Yellow).MiniRocketType(), Kinds::MiniRocket::Yellow);
  EXPECT_EQ(BlockMakeParams{}, (BlockMakeParams{K::None, BlockMakeSubType(0)}));
}

// The texts are compared whole, line ends included. The value 2 is printed through each view in
// turn: Green as a colour, Vertical as a rocket, and the bare number for brick and slime.
TEST(BlockDescriptions, DiagnosticTexts) {
  const BlockMakeSubType sub(2);
  EXPECT_EQ(sub.ToString(),
            "SimpleBlockType: Green\nMagnetType: Green\nRocketType: Vertical\nStoneType: DamagedMore\nBrickType: 2\n"
            "SlimeType: 2\nTeddyBearType: None\nCollectibleType: Wheat\nRockType: Broken\n_value: 2\n");
  const BlockMakeParams params{K::Rocket, sub};
  // The subtype's text already ends in a line break and the outer text adds another, so the result
  // ends with an empty line.
  EXPECT_EQ(params.ToString(), "BlockType: Rocket\nSubType: " + sub.ToString() + "\n");
  Factory::SlotMakeParams cell;
  cell.Type = Factory::SlotMakeType::HasItem;
  // Obstacles are printed one per line in list order, so Ice comes before Chain.
  cell.Obstacles = std::vector<Kinds::Obstacle>{Kinds::Obstacle::Ice, Kinds::Obstacle::Chain};
  EXPECT_EQ(cell.ToString(),
            "Type: HasItem\nBlockMakeParams: " + BlockMakeParams{}.ToString() + "\nObstacle: Ice\nObstacle: Chain\n");
  EXPECT_EQ(Factory::GridMakeParams(3, 2).ToString(), "Width: 3\nHeight: 2\n");
}

TEST(BlockDescriptions, BoardDescriptionSizeIsChecked) {
  for (auto [w, h] : {std::pair{0, 7}, std::pair{7, 0}, std::pair{-1, 3}}) {
    // The error is caught by hand so that its message can be compared as well as its type.
    try {
      Factory::GridMakeParams p(w, h);
      ADD_FAILURE() << "no error for " << w << " x " << h;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "Invalid width or height");
    }
  }
  Factory::GridMakeParams p(7, 7);
  ASSERT_EQ(p.SlotColumns.size(), 7u);
  EXPECT_EQ(p.At(6, 6).Type, Factory::SlotMakeType::None);
  // The list is absent here, not empty. ParseCell, by contrast, creates an empty list for each
  // cell it describes.
  EXPECT_FALSE(p.At(6, 6).Obstacles.has_value());
  // Fish1 is the default even in a cell without a totem, so this field alone does not tell whether
  // there is one.
  EXPECT_EQ(p.At(6, 6).TotemType, Kinds::Totem::Fish1);
}

TEST(BlockDescriptions, SaveRebuildsTheDescriptionFromALiveBoard) {
  BoardFixture f;
  f.Build({"e e e", "a B *", "f 1 ia"});
  // Starts at 1 x 1 to show that Save takes over the board's own size, here 3 x 3.
  Factory::GridMakeParams saved(1, 1);
  saved.Save(f.grid->Slots());
  ASSERT_EQ(saved.Width, 3);
  ASSERT_EQ(saved.Height, 3);
  // Row 0 is the bottom one: (0, 1) is the "a" of the middle text row, and (1, 0) is the "1" of
  // the last.
  EXPECT_EQ(saved.At(0, 1).BlockMakeParams, (BlockMakeParams{K::Simple, Kinds::Simple::Green}));
  EXPECT_EQ(saved.At(1, 0).BlockMakeParams, (BlockMakeParams{K::Stone, Kinds::Stone::DamagedLittle}));
  EXPECT_EQ(saved.At(2, 0).BlockMakeParams, (BlockMakeParams{K::Magnet, Kinds::Magnet::Green}));
  EXPECT_EQ(saved.At(2, 1).Type, Factory::SlotMakeType::Invisible);
  EXPECT_EQ(saved.At(2, 1).BlockMakeParams, BlockMakeParams{});
  // A description made without a size has no columns, and Save leaves it that way instead of
  // sizing it from the board.
  Factory::GridMakeParams unsized;
  unsized.Save(f.grid->Slots());
  EXPECT_TRUE(unsized.SlotColumns.empty());
  EXPECT_TRUE(f.Faults().empty());
}

}  // namespace
}  // namespace MF::Test
