/*
 * Checks the life of a block in its cell: moving, popping, being replaced or destroyed, finding
 * neighbours, and showing selection and hints. Block and slot point at each other, and most of
 * these tests check that the two links change at the right moment while tweens catch up later.
 * Boards are built from text rows with the top row first, and At takes column and row with row 0
 * at the bottom. Faults is asked at the end of many tests to show that the board is still
 * consistent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Scripts/Game/Grid/Blocks/Magnet.h"
#include "Scripts/Game/Grid/Blocks/SimpleBlock.h"
#include "Scripts/Game/Grid/Obstacle.h"
#include "Scripts/Game/Visitors/BlockDataTypeVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "tests/Scripts/Game/Grid/BoardFixture.h"

namespace MF::Test {
namespace {

using Factory::BlockMakeParams;
using Factory::BlockMakeType;

// Records the block events of a test.
struct BlockEvents {
  int began = 0, finished = 0, replaced = 0;
  // Holds one entry per PopBegan, in the order raised, so its size equals began.
  std::vector<bool> beganWithReplace;
  // The events are static and shared by all blocks. The recorder registers under its own address,
  // which is the key the destructor uses to remove it again.
  BlockEvents() {
    Block::PopBegan.Add(this, [this](Block*, const Block::PoppedEventArgs& a) {
      ++began;
      beganWithReplace.push_back(a.Replace());
    });
    Block::PopFinished.Add(this, [this](Block*, const Block::PoppedEventArgs&) { ++finished; });
    Block::ReplaceBlock.Add(this, [this](Block*, const Block::ReplacedEventArgs&) { ++replaced; });
  }
  // Without this the static events would keep handlers that point to a dead recorder, and a pop in
  // a later test would call them.
  ~BlockEvents() {
    Block::PopBegan.Remove(this);
    Block::PopFinished.Remove(this);
    Block::ReplaceBlock.Remove(this);
  }
};

// The links are complete when Move returns, so board logic can go on without waiting for the
// picture. The position reaches the new cell only after Settle.
TEST(BlockMove, LinksBothWaysAtOnceAndTheTweenFollows) {
  BoardFixture f;
  f.Build({"a .", "- -"});
  Block* b = f.At(0, 1)->Block();
  b->Move(f.At(1, 1), 0.2f);
  EXPECT_EQ(f.At(1, 1)->Block(), b);
  EXPECT_EQ(b->GetSlot(), f.At(1, 1));
  EXPECT_EQ(f.At(0, 1)->Block(), nullptr);
  EXPECT_NE(b->transform()->position(), f.At(1, 1)->Position()) << "the picture follows later";
  f.Settle();
  EXPECT_EQ(b->transform()->position(), f.At(1, 1)->Position());
  EXPECT_TRUE(b->IsVisible());
  EXPECT_TRUE(f.Faults().empty());
}

TEST(BlockMove, LeavingASlotClearsOnlyALinkToItself) {
  BoardFixture f;
  f.Build({"a b ."});
  Block* a = f.At(0, 0)->Block();
  Block* b = f.At(1, 0)->Block();
  // The board's swap puts b into a's cell first; a then moving on must not empty that cell.
  f.At(0, 0)->SetBlock(b);
  // Now b and cell (0, 0) agree, but a still believes it stands there. Its move may clear a cell
  // only if that cell still holds a, so b must survive it.
  b->SetSlot(f.At(0, 0));
  f.At(1, 0)->SetBlock(nullptr);
  a->Move(f.At(2, 0), 0.1f);
  EXPECT_EQ(f.At(0, 0)->Block(), b);
  EXPECT_EQ(f.At(2, 0)->Block(), a);
  f.Settle();
  EXPECT_TRUE(f.Faults().empty());
}

// A refused move must leave both links as they were. For MoveTo the callback is not called either,
// so a caller cannot count on it for a popped block.
TEST(BlockMove, PoppedOrNullTargetDoesNothing) {
  BoardFixture f;
  f.Build({"a ."});
  Block* b = f.At(0, 0)->Block();
  b->Move(nullptr, 0.1f);
  EXPECT_EQ(b->GetSlot(), f.At(0, 0));
  b->SetHasPopped(true);
  b->Move(f.At(1, 0), 0.1f);
  EXPECT_EQ(f.At(1, 0)->Block(), nullptr);
  EXPECT_EQ(b->GetSlot(), f.At(0, 0));
  b->MoveTo(f.At(1, 0), 0.1f, false, [] { ADD_FAILURE() << "a popped block does not move"; });
  f.Settle();
  b->Release();
}

// MoveTo moves the picture alone. With the jump back set, the block ends at its old position after
// the callback, and its cell has held it all along. During the trip it is drawn at order -1.
TEST(BlockMove, MoveToLeavesTheLinksAndCanJumpBack) {
  BoardFixture f;
  f.Build({"f g"});
  Block* mover = f.At(0, 0)->Block();
  const auto home = mover->transform()->position();
  int called = 0;
  mover->MoveTo(f.At(1, 0), 0.3f, true, [&] { ++called; });
  EXPECT_EQ(mover->SortingOrder(), -1);
  f.Settle();
  EXPECT_EQ(called, 1);
  EXPECT_EQ(mover->transform()->position(), home);
  EXPECT_EQ(f.At(0, 0)->Block(), mover);
}

// Popping clears the cell's link but not the block's own, so the block still knows where it
// popped. The second Pop finds it already popped and adds neither an event nor a point.
TEST(BlockPop, PopsOnceScoresOnceAndLeavesTheSlot) {
  BoardFixture f;
  BlockEvents events;
  f.Build({"a b"});
  auto* a = f.BlockAt<SimpleBlock>(0, 0);
  a->Pop();
  a->Pop();  // a second request in the same release
  EXPECT_EQ(events.began, 1);
  EXPECT_EQ(f.Score(), 1);
  EXPECT_TRUE(a->HasPopped());
  EXPECT_EQ(f.At(0, 0)->Block(), nullptr);
  EXPECT_EQ(a->GetSlot(), f.At(0, 0)) << "the block keeps its own slot";
  // Raises PopFinished but leaves the object alive, so the test destroys it itself.
  a->OnPopFinish();
  EXPECT_EQ(events.finished, 1);
  Engine::Object::Destroy(a->gameObject());
  f.tw.Step();
  EXPECT_TRUE(f.Faults().empty());
}

// A marked block ignores Pop, and MagnetPop is what starts it. PopAndReplace goes ahead in spite
// of the mark.
TEST(BlockPop, MagnetTargetWaitsForTheMagnet) {
  BoardFixture f;
  BlockEvents events;
  f.Build({"a b"});
  auto* a = f.BlockAt<SimpleBlock>(0, 0);
  a->SetPopFromMagnet(true);
  a->Pop();
  EXPECT_EQ(events.began, 0);
  a->MagnetPop();
  EXPECT_EQ(events.began, 1);
  auto* b = f.BlockAt<SimpleBlock>(1, 0);
  b->SetPopFromMagnet(true);
  b->PopAndReplace({BlockMakeType::Rocket, Kinds::Rocket::Vertical});
  EXPECT_EQ(events.began, 2) << "a pop with replacement ignores the magnet mark";
}

TEST(BlockPop, PopWithReplacementPutsTheNewBlockInTheCell) {
  BoardFixture f;
  BlockEvents events;
  f.Build({"a b"});
  f.BlockAt<SimpleBlock>(0, 0)->PopAndReplace({BlockMakeType::Rocket, Kinds::Rocket::Horizontal});
  ASSERT_EQ(events.beganWithReplace, std::vector<bool>{true});
  Block* made = f.At(0, 0)->Block();
  ASSERT_NE(made, nullptr);
  // The visitor turns the block back into the description it was made from, so the comparison
  // covers both its type and its kind.
  BlockDataTypeVisitor v;
  made->Accept(v);
  EXPECT_EQ(v.Params(), (BlockMakeParams{BlockMakeType::Rocket, Kinds::Rocket::Horizontal}));
  f.Settle();
}

// Both tokens put an obstacle on the cell. One pop takes away exactly one of them at once, and the
// Bubble stays for a later pop.
TEST(BlockPop, PopPopsTheTopObstacleOfItsCell) {
  BoardFixture f;
  f.Build({"L"}, {"G"});
  f.At(0, 0)->Block()->Pop();
  ASSERT_EQ(f.At(0, 0)->Obstacles().size(), 1u);
  EXPECT_EQ(f.At(0, 0)->Obstacles()[0]->ObstacleType(), Kinds::Obstacle::Bubble);
}

// With false the block leaves its cell silently and its object lives on. With true it also raises
// PopFinished and the object is gone after the next step.
TEST(BlockPop, PopWithNoEffectRaisesNothing) {
  BoardFixture f;
  BlockEvents events;
  f.Build({"a a ia"});
  Engine::Ref<Block> kept(f.At(0, 0)->Block());
  kept->PopWithNoEffect(false);
  EXPECT_TRUE(kept->HasPopped());
  EXPECT_EQ(f.At(0, 0)->Block(), nullptr);
  EXPECT_EQ(events.began, 0);
  EXPECT_EQ(events.finished, 0);
  f.tw.Step();
  EXPECT_TRUE(kept) << "the object stays";
  Engine::Ref<Block> gone(f.At(1, 0)->Block());
  gone->PopWithNoEffect(true);
  EXPECT_EQ(events.finished, 1);
  f.tw.Step();
  EXPECT_FALSE(gone);
  EXPECT_TRUE(f.Faults().empty());
  // A magnet's form only begins its pop, so that whoever ends pops takes it away.
  Engine::Ref<Block> magnet(f.At(2, 0)->Block());
  magnet->PopWithNoEffect(false);
  EXPECT_EQ(events.began, 1);
  EXPECT_EQ(events.finished, 1) << "nothing more ends";
  magnet->OnPopFinish();
  Engine::Object::Destroy(magnet->gameObject());
  f.tw.Step();
}

// The old object is destroyed only with the next step, but the cell must never show it again after
// Replace returns. That holds whether or not a new block could be made.
TEST(BlockReplace, ReplacedBlockNeverLingersInItsCell) {
  BoardFixture f;
  BlockEvents events;
  f.Build({"e e e", "a b ."});
  Engine::Ref<Block> old(f.At(0, 0)->Block());
  old->Replace({BlockMakeType::Simple, Kinds::Simple::Blue}, false, false);
  EXPECT_EQ(events.replaced, 1);
  ASSERT_NE(f.At(0, 0)->Block(), nullptr);
  EXPECT_EQ(f.BlockAt<SimpleBlock>(0, 0)->SimpleBlockType(), Kinds::Simple::Blue);
  // With no template for the new description the cell is left empty, never holding the old block.
  f.RemoveBlockTemplate({BlockMakeType::Simple, Kinds::Simple::Purple});
  Block* second = f.At(1, 0)->Block();
  second->Replace({BlockMakeType::Simple, Kinds::Simple::Purple}, false, false);
  EXPECT_EQ(f.At(1, 0)->Block(), nullptr);
  f.tw.Step();
  EXPECT_FALSE(old);
  EXPECT_TRUE(f.Faults().empty());
}

// The link is cleared inside the call, before any frame passes, so nobody can read a dying block
// from its cell.
TEST(BlockLifecycle, DestroyedOrReleasedBlockLeavesItsSlot) {
  BoardFixture f;
  f.Build({"a b"});
  Engine::Object::Destroy(f.At(0, 0)->Block()->gameObject());
  EXPECT_EQ(f.At(0, 0)->Block(), nullptr);
  f.At(1, 0)->Block()->Release();
  EXPECT_EQ(f.At(1, 0)->Block(), nullptr);
  f.tw.Step();
  EXPECT_TRUE(f.Faults().empty());
}

// Column 0, row 2 is the top left corner, so its neighbours are the cell to the right, with the
// second flag set, and the one below, with the fourth. The block at (0, 0) has the invisible cell
// on its right and is left with the one above.
TEST(BlockNeighbours, EffectedBlocksNamesEachSideOnce) {
  BoardFixture f;
  f.Build({"- - -", "- - -", "- * -"});
  auto corner = f.At(0, 2)->Block()->EffectedBlocks();
  ASSERT_EQ(corner.Count(), 2u);
  EXPECT_EQ(corner.At(f.At(1, 2)), (PopDirection{false, true, false, false}));
  EXPECT_EQ(corner.At(f.At(0, 1)), (PopDirection{false, false, false, true}));
  auto middle = f.At(1, 1)->Block()->EffectedBlocks();
  ASSERT_EQ(middle.Count(), 3u) << "the invisible cell below is skipped";
  EXPECT_EQ(middle.Keys()[0].get(), f.At(2, 1)) << "right, left, top, bottom";
  EXPECT_EQ(middle.Keys()[2].get(), f.At(1, 2));
  EXPECT_EQ(f.At(0, 0)->Block()->EffectedBlocks().Count(), 1u);
}

// The order drops from 10 when selected to 8 when highlighted alone, and to 0 when neither holds.
TEST(BlockSelection, FlagsAndSortingOrders) {
  BoardFixture f;
  f.Build({"a"});
  auto* b = f.BlockAt<SimpleBlock>(0, 0);
  b->Select();
  EXPECT_TRUE(b->IsSelected());
  EXPECT_TRUE(b->IsHighlighted());
  EXPECT_EQ(b->SortingOrder(), 10);
  b->Deselect();
  EXPECT_FALSE(b->IsSelected());
  EXPECT_TRUE(b->IsHighlighted()) << "the previous chain head stays marked";
  EXPECT_EQ(b->SortingOrder(), 8);
  b->Dehighlight();
  EXPECT_FALSE(b->IsHighlighted());
  EXPECT_EQ(b->SortingOrder(), 0);
  f.Settle();
  EXPECT_EQ(b->transform()->localScale, b->InitialScale);
}

// The pulse needs CanShake, which the second block never gets, so its HintShake does nothing.
// Input puts the scale back at once and bars later hints on that block.
TEST(BlockHint, PulseRepeatsUntilInputStopsItForGood) {
  BoardFixture f;
  f.Build({"a b"});
  Block* b = f.At(0, 0)->Block();
  b->CanShake = true;
  b->HintShake();
  f.tw.StepSeconds(2.2);  // one full pulse and the start of the next
  EXPECT_TRUE(Engine::Tweens::IsTweening(b->transform()));
  b->OnInput();
  EXPECT_EQ(b->transform()->localScale, b->BaseScale);
  f.tw.Step();
  EXPECT_FALSE(Engine::Tweens::IsTweening(b->transform()));
  b->HintShake();
  f.tw.Step();
  EXPECT_FALSE(Engine::Tweens::IsTweening(b->transform())) << "a stopped pulse never starts again";
  Block* quiet = f.At(1, 0)->Block();
  quiet->HintShake();
  f.tw.Step();
  EXPECT_FALSE(Engine::Tweens::IsTweening(quiet->transform()));
}

}  // namespace
}  // namespace MF::Test
