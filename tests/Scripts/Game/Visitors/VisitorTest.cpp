/*
 * Sends four kinds of visitor to blocks through Accept and checks the answers each visitor holds
 * afterwards. Blocks come from two places: a board built from text tokens, where each block sits
 * in a cell that may carry an obstacle, or the factory directly, where a block has no slot and the
 * test must release it. The level-test switch is set through SetLevelTest, apart from the board,
 * so tests that depend on it set it themselves. The draw-chain tests also cover the failing path,
 * in which a visitor keeps its negative answer and files a crash report.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GrimletLevels/Scripts/Canon.h"
#include "GrimletLevels/Scripts/Converter.h"
#include "GrimletLevels/Scripts/MiniRocket.h"
#include "Scripts/Game/Grid/Blocks/Collectibles.h"
#include "Scripts/Game/Grid/Blocks/SimpleBlock.h"
#include "Scripts/Game/Grid/Blocks/Stone.h"
#include "Scripts/Game/Grid/Blocks/TeddyBear.h"
#include "Scripts/Game/Grid/Blocks/WhiteRock.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Visitors/BlockDataTypeVisitor.h"
#include "Scripts/Game/Visitors/BlockSatisfiesGoalVisitor.h"
#include "Scripts/Game/Visitors/CanBeInDrawChainVisitor.h"
#include "Scripts/Game/Visitors/CanBlockMoveVisitor.h"
#include "engine/core/StringFormat.h"
#include "tests/Scripts/Game/Grid/BoardFixture.h"
#include "tests/support/BoardReports.h"

namespace MF::Test {
namespace {

// One row of the table below. The two expected answers are independent: "a" under "I" may not move
// but lets blocks through, while "a" under "Y0010" may move but lets nothing through.
struct MoveCase {
  const char* token;     // the block (and its cell's obstacle from the obstacle layer)
  const char* obstacle;  // obstacle-layer token of the same cell
  bool levelTest;
  bool movable;
  bool moveAllowed;
};

// May the block fall, and may blocks fall through its cell, per kind, cover and switch.
const MoveCase kMoves[] = {
    {"a", ".", false, true, true},       {"a", "C", false, false, true},      {"a", "I", false, false, true},
    {"a", "L", false, true, true},       {"a", "Y0001", false, false, false}, {"a", "Y0010", false, true, false},
    {"f", ".", false, true, true},       {"ia", "C", false, false, true},     {"V4", ".", false, true, true},
    {"M1", "I", false, false, true},     {"X3", ".", false, true, true},      {"X3", "I", false, true, true},
    {"X3", "Y0010", false, true, false}, {"B", ".", false, false, true},      {"S", ".", false, false, true},
    {"K1", ".", false, false, true},     {"B", "Y0001", false, false, false}, {"0", ".", false, false, true},
    {"0", ".", true, false, false},      {"W0", ".", false, false, true},     {"W0", ".", true, false, false},
    {"0", "Y0010", false, false, false}, {"A", ".", false, false, false},     {"A", ".", true, false, false},
};

// Runs each row on a board of its own. The row's block stands in column 0, and the plain "-" block
// in column 1 is there for the second visit.
TEST(CanBlockMoveVisitor, PerKindCoverAndSwitch) {
  for (const auto& c : kMoves) {
    SCOPED_TRACE(std::string(c.token) + " under " + c.obstacle + (c.levelTest ? " (level test)" : ""));
    BoardFixture f;
    // Set in every pass, off as well as on, so that no row runs with the switch of the row before.
    // The answer depends on it: an uncovered "0" lets blocks through with the switch off and
    // blocks them with it on.
    SetLevelTest(c.levelTest);
    f.Build({std::string(c.token) + " -"}, {std::string(c.obstacle) + " ."});
    CanBlockMoveVisitor v;
    f.At(0, 0)->Block()->Accept(v);
    EXPECT_EQ(v.IsMovable(), c.movable);
    EXPECT_EQ(v.IsMoveAllowed(), c.moveAllowed);
    // One visitor serves several blocks: every visit sets both answers.
    f.At(1, 0)->Block()->Accept(v);
    // After a row such as "0" under "Y0010" both answers were false, so true here can only come
    // from this second visit. A visitor that set its answers only on refusal would fail.
    EXPECT_TRUE(v.IsMovable());
    EXPECT_TRUE(v.IsMoveAllowed());
  }
}

// With the switch on, "0" blocks the way in the table above, and "A" blocks it in both states.
// Here the popped flag alone has to turn the answer, since the board and the switch stay the same.
TEST(CanBlockMoveVisitor, PoppedBlockersLetBlocksThrough) {
  BoardFixture f;
  SetLevelTest(true);
  f.Build({"0 A W1"});
  for (int c = 0; c < 3; ++c) {
    Block* b = f.At(c, 0)->Block();
    b->SetHasPopped(true);
    CanBlockMoveVisitor v;
    b->Accept(v);
    EXPECT_TRUE(v.IsMoveAllowed()) << "column " << c;
    b->SetHasPopped(false);
  }
}

// A round trip: the pair given to the factory must come back equal from the visitor, kind and sub
// type together. Stages other than the first, such as DamagedMore, are included, so a visitor that
// reported a fixed stage per kind would fail.
TEST(BlockDataTypeVisitor, ReadsBackWhatTheFactoryMade) {
  BoardFixture f;
  const std::vector<Factory::BlockMakeParams> made = {
      {Factory::BlockMakeType::Simple, Kinds::Simple::Yellow},
      {Factory::BlockMakeType::Rocket, Kinds::Rocket::Bilinear},
      {Factory::BlockMakeType::Magnet, Kinds::Magnet::Blue},
      {Factory::BlockMakeType::Stone, Kinds::Stone::DamagedMore},
      {Factory::BlockMakeType::Brick, Kinds::Brick::Brick},
      {Factory::BlockMakeType::Slime, Kinds::Slime::Slime},
      {Factory::BlockMakeType::TeddyBear, Kinds::TeddyBear::Closed},
      {Factory::BlockMakeType::Collectible, Kinds::Collectible::Pill},
      {Factory::BlockMakeType::WhiteRock, Kinds::WhiteRock::Damaged},
      {Factory::BlockMakeType::MiniRocket, Kinds::MiniRocket::Green},
      {Factory::BlockMakeType::Converter, Kinds::Converter::Purple},
      {Factory::BlockMakeType::Canon, Kinds::Canon::Horizontal},
  };
  for (const auto& p : made) {
    Block* b = f.factory->MakeBlock(p);
    BlockDataTypeVisitor v;
    b->Accept(v);
    EXPECT_EQ(v.Params(), p) << p.ToString();
    b->Release();
  }
}

// A mini rocket carries two values, its colour and its direction, and only the colour belongs to
// the pair it was made from.
TEST(BlockDataTypeVisitor, MiniRocketReportsItsColourNotItsAxis) {
  BoardFixture f;
  auto* mini =
      static_cast<MiniRocket*>(f.factory->MakeBlock({Factory::BlockMakeType::MiniRocket, Kinds::MiniRocket::Red}));
  // Set by hand after the block is made, so that both values are present when the visitor has to
  // pick one.
  mini->_direction = Kinds::MiniRocketDirection::Vertical;
  BlockDataTypeVisitor v;
  mini->Accept(v);
  // Compared as a plain number, because a direction read by mistake would also be stored as a
  // number in the sub type.
  EXPECT_EQ(v.SubType()._value, static_cast<int>(Kinds::MiniRocket::Red));
  mini->Release();
}

// The first string of Build is the upper row: "f" lands at column 0, row 1 and "a" at column 0,
// row 0. The cases name cells in that way, so "V5" in the first string is cell 2,1.
TEST(CanBeInDrawChainVisitor, ColourAndEntryPerKind) {
  BoardFixture f;
  f.Build({"f ia V5 M3 0 K1", "a I B X1 S W0"});
  // Added after the build, since Build is given no obstacle layer here. It covers the converter
  // "V5" only.
  f.At(2, 1)->AddNewObstacle(Kinds::Obstacle::Chain);
  struct Case {
    int c, r;
    Kinds::Simple colour;
    bool included;
  };
  const Case cases[] = {
      {0, 1, Kinds::Simple::None, true},     // a rocket fits any chain
      {1, 1, Kinds::Simple::Green, true},    // magnet
      {2, 1, Kinds::Simple::Purple, false},  // converter under a chain keeps its colour, not included
      {3, 1, Kinds::Simple::Blue, true},     // mini rocket
      {0, 0, Kinds::Simple::Green, true},   {4, 1, Kinds::Simple::None, false}, {5, 1, Kinds::Simple::None, false},
      {2, 0, Kinds::Simple::None, false},   {3, 0, Kinds::Simple::None, false}, {4, 0, Kinds::Simple::None, false},
      {5, 0, Kinds::Simple::None, false},
  };
  for (const auto& c : cases) {
    // A new visitor for each cell, so that no colour or inclusion is left over from the cell
    // before.
    CanBeInDrawChainVisitor v(PopDirection{true, false, false, false});
    f.At(c.c, c.r)->Block()->Accept(v);
    EXPECT_EQ(v.SimpleBlockType(), c.colour) << c.c << "," << c.r;
    EXPECT_EQ(v.CanBeIncluded(), c.included) << c.c << "," << c.r;
  }
  // Colour and inclusion are separate answers. The expected colour is read from the block itself,
  // so the check holds whatever colour the token "I" gives.
  auto* iced = static_cast<SimpleBlock*>(f.At(1, 0)->Block());
  CanBeInDrawChainVisitor v;
  iced->Accept(v);
  EXPECT_EQ(v.SimpleBlockType(), iced->SimpleBlockType()) << "a block under ice still brings its colour";
  EXPECT_FALSE(v.CanBeIncluded());
}

// Without a slot the visitor cannot finish its work. The red block then yields no colour at all,
// unlike the iced block above, which is refused but still brings its colour.
TEST(CanBeInDrawChainVisitor, BlockWithoutSlot) {
  BoardFixture f;
  CanBeInDrawChainVisitor simple;
  Block* red = f.factory->MakeBlock({Factory::BlockMakeType::Simple, Kinds::Simple::Red});
  red->Accept(simple);
  EXPECT_FALSE(simple.CanBeIncluded());
  EXPECT_EQ(simple.SimpleBlockType(), Kinds::Simple::None);
  CanBeInDrawChainVisitor rocket;
  Block* vertical = f.factory->MakeBlock({Factory::BlockMakeType::Rocket, Kinds::Rocket::Vertical});
  vertical->Accept(rocket);
  EXPECT_FALSE(rocket.CanBeIncluded()) << "a failure answers false";
  red->Release();
  vertical->Release();
}

// The failure does not reach the caller as an exception: the visitor answers false and leaves one
// report, named after the visitor and the kind of block, and a breadcrumb with its state at that
// moment.
TEST(CanBeInDrawChainVisitor, FailureIsReportedWithItsBreadcrumb) {
  BoardFixture f;
  BoardReports reports(f.tw);
  auto& fakes = reports.fakes;

  Block* magnet = f.factory->MakeBlock({Factory::BlockMakeType::Magnet, Kinds::Magnet::Red});
  CanBeInDrawChainVisitor v;
  magnet->Accept(v);
  EXPECT_FALSE(v.CanBeIncluded());
  // An assertion and not an expectation, because the next line reads the first entry and would run
  // past an empty list.
  ASSERT_EQ(fakes.crashReports->Reports().size(), 1u);
  EXPECT_EQ(fakes.crashReports->Reports()[0].message, "CanBeInDrawChainVisitor_Magnet");
  ASSERT_FALSE(fakes.crashReports->Breadcrumbs().empty());
  // Enumerations read by name, presence as True/False, no separators between the entries.
  const std::string expected = "CanBeInDrawChainVisitor\n_canBeIncluded: False_type: Noneblock: TrueSlot: False" +
                               Engine::Format("scene: {0}", BoardServices::ActiveSceneIndex()) + "ex: ";
  // A search from the end that may start no later than position 0 is a test for a prefix. The text
  // after "ex: " is left open, so the wording of the exception may change.
  EXPECT_EQ(fakes.crashReports->Breadcrumbs().back().rfind(expected, 0), 0u)
      << fakes.crashReports->Breadcrumbs().back();
  magnet->Release();
}

TEST(BlockSatisfiesGoalVisitor, GoalsAskedWithTheBlocksOwnValue) {
  BoardFixture f;
  f.Build({"b W0 0 A f"});
  auto red = std::make_shared<Level::LevelData::BlockGoalData>();
  red->BlockType = Kinds::Simple::Red;
  auto rock = std::make_shared<Level::LevelData::BlockGoalData>();
  rock->RockType = Kinds::WhiteRock::Full;
  auto stone = std::make_shared<Level::LevelData::BlockGoalData>();
  stone->StoneType = Kinds::Stone::Full;
  auto openBear = std::make_shared<Level::LevelData::BlockGoalData>();
  openBear->TeddyBearType = Kinds::TeddyBear::Open;
  auto rocketCombo = std::make_shared<Level::LevelData::ComboGoalData>();
  rocketCombo->RocketType = Kinds::Rocket::Horizontal;
  // Asks one goal of the block in one column, with a new visitor each time. The columns hold a red
  // block, a white rock, a stone, a closed bear and a rocket.
  auto ask = [&](int c, std::shared_ptr<const Level::LevelData::GoalData> goal) {
    BlockSatisfiesGoalVisitor v(std::move(goal));
    f.At(c, 0)->Block()->Accept(v);
    return v.Satisfies();
  };
  EXPECT_TRUE(ask(0, red));
  EXPECT_FALSE(ask(0, rock));
  // A rock that took a hit still counts for a goal on its starting stage.
  f.BlockAt<WhiteRock>(1, 0)->_type = Kinds::WhiteRock::Damaged;
  EXPECT_TRUE(ask(1, rock));
  BlockDataTypeVisitor type;
  f.At(1, 0)->Block()->Accept(type);
  // The rock still reports its damaged stage to the other visitor, so the goal above was not met
  // by the rock having been changed back.
  EXPECT_EQ(type.SubType().WhiteRockType(), Kinds::WhiteRock::Damaged);
  f.BlockAt<Stone>(2, 0)->_type = Kinds::Stone::DamagedMore;
  EXPECT_TRUE(ask(2, stone)) << "a stone goal counts a stone of any stage";
  EXPECT_FALSE(ask(3, openBear)) << "a closed bear does not count for an open-bear goal";
  f.BlockAt<TeddyBear>(3, 0)->_type = Kinds::TeddyBear::Open;
  EXPECT_TRUE(ask(3, openBear));
  EXPECT_FALSE(ask(4, rocketCombo)) << "rockets never satisfy a goal as pieces";
  EXPECT_FALSE(ask(0, std::make_shared<Level::LevelData::BlockGoalData>())) << "a default goal matches nothing";
}

}  // namespace
}  // namespace MF::Test
