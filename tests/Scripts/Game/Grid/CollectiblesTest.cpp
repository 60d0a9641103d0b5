// Collecting items: only a move that brings an item to the lowest visible cell of its column
// collects it; the collected item leaves its cell at once, flies, and the board refills once the
// flight has ended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Game/Grid/Blocks/Collectibles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/Scripts/Game/Grid/BoardFixture.h"

namespace MF::Test {
namespace {

// Counts the item's pop events and the board-wide collection announcements.
struct CollectEvents {
  // The handlers capture this, so the object must stay where it was built. The item pointer is
  // only compared, never followed, and so may outlive its item. Each comparison adds 0 or 1.
  explicit CollectEvents(const Block* item)
      : began(
            Block::PopBegan.Subscribe([this, item](Block* b, const Block::PoppedEventArgs&) { begins += b == item; })),
        finished(Block::PopFinished.Subscribe(
            [this, item](Block* b, const Block::PoppedEventArgs&) { finishes += b == item; })),
        collected(Collectibles::CollectiblePopped.Subscribe([this] { ++announced; })) {}
  // Declared before the subscriptions, so the counters are ready before a handler can run and
  // outlast the handlers at the end.
  int begins = 0, finishes = 0, announced = 0;
  Engine::Subscription began, finished, collected;
};

TEST(Collectibles, AFallIntoTheBottomCellCollectsAndTheBoardRefillsAfterTheFlight) {
  BoardFixture f;
  // The item starts at row 2 of column 0 with two empty cells below it, so it falls two rows to
  // the bottom.
  f.Build({"X1 a", ". b", ". c"});
  Engine::Ref<Collectibles> item(f.BlockAt<Collectibles>(0, 2));
  ASSERT_TRUE(item);
  auto* arrow = Engine::GameObject::Create("Arrow", item->transform());
  item->_arrowObject = arrow;
  CollectEvents events(item.get());
  const int score = f.Score();

  f.grid->UpdateGrid();
  EXPECT_EQ(f.At(0, 0)->Block(), item.get()) << "the item belongs to the bottom cell as soon as it falls";
  EXPECT_FALSE(item->HasPopped()) << "collected only when the fall has ended";

  f.tw.StepSeconds(0.25);
  EXPECT_TRUE(item->HasPopped());
  EXPECT_EQ(events.begins, 1) << "counts for its goal once";
  EXPECT_EQ(events.finishes, 1) << "its pop ends at once";
  EXPECT_EQ(f.Score() - score, 1);
  EXPECT_EQ(f.At(0, 0)->Block(), nullptr) << "it has left its cell";
  EXPECT_FALSE(arrow->activeSelf());
  EXPECT_EQ(events.announced, 0);

  // The flight starts within the first 0.25 s. At 1.55 s in all it is still under way, and at 1.75
  // s it has ended.
  f.tw.StepSeconds(1.3);
  EXPECT_EQ(events.announced, 0) << "still in flight";
  EXPECT_TRUE(item);
  f.tw.StepSeconds(0.2);
  EXPECT_EQ(events.announced, 1) << "the flight has ended";
  f.Settle();
  EXPECT_FALSE(item);
  EXPECT_NE(f.At(0, 0)->Block(), nullptr) << "the board refilled the cell";
  EXPECT_EQ(events.begins, 1);
}

struct MoveCase {
  const char* what;
  std::vector<std::string> rows;
  bool collected;
};

// The item is always in the top row of column 0. In the third case it stops at row 1, above the
// invisible cell, and counts as collected; in the second it stops at row 1 on a visible piece and
// does not.
const MoveCase kMoves[] = {
    {"placed in the bottom cell by the level", {"X1 a"}, false},
    {"a fall that ends above the bottom cell", {"X1", ".", "a"}, false},
    {"a fall onto an invisible bottom cell ends in the lowest visible one", {"X1", ".", "*"}, true},
    {"a fall through a brick into the bottom cell", {"X1", "B", "."}, true},
};

TEST(Collectibles, OnlyAMoveEndingInTheLowestVisibleCellCollects) {
  for (const auto& c : kMoves) {
    SCOPED_TRACE(c.what);
    BoardFixture f;
    f.Build(c.rows);
    // The first text row is the top one, so the item's row is the number of rows less one.
    Engine::Ref<Collectibles> item(f.BlockAt<Collectibles>(0, static_cast<int>(c.rows.size()) - 1));
    ASSERT_TRUE(item);
    f.grid->UpdateGrid();
    // Long enough for the fall but not for the flight, so the item still exists and can be asked
    // whether it popped.
    f.tw.StepSeconds(0.5);
    EXPECT_EQ(item->HasPopped(), c.collected);
    f.tw.StepSeconds(2);
    EXPECT_EQ(!item, c.collected);
  }
}

TEST(Collectibles, ADisabledItemStopsItsFlightAndAnnouncesNothing) {
  BoardFixture f;
  f.Build({"X1", "."});
  Engine::Ref<Collectibles> item(f.BlockAt<Collectibles>(0, 1));
  CollectEvents events(item.get());
  f.grid->UpdateGrid();
  f.tw.StepSeconds(0.6);
  ASSERT_TRUE(item->HasPopped());
  item->gameObject()->SetActive(false);
  // Sampled after the item is disabled; a flight still running would go on changing it.
  const Engine::Vector3 scale = item->Sprite->transform()->localScale;
  f.tw.StepSeconds(2);
  EXPECT_EQ(item->Sprite->transform()->localScale.x, scale.x);
  EXPECT_EQ(events.announced, 0);
  // The stopped flight will not remove the item, so the test does.
  Engine::Object::Destroy(item->gameObject());
}

}  // namespace
}  // namespace MF::Test
