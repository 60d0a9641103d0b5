/*
 * Plays a snapping carousel by hand: the drag handlers are called directly, the content is moved
 * by the test, and world steps let it glide into place. Item i is at rest when the content's x is
 * -i times the item distance; it then has scale 1 and the others 0.7. Make builds the view without
 * starting it, so InitializeScroll has to follow before arrows or drags have an effect. Announced
 * indices are recorded in order and compared with the position reached.
 */
#include "Scripts/Menus/ScrollSnap/ScrollSnap.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Scripts/Menus/ScrollSnap/ScrollItem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

using UI::ScrollSnap;

constexpr Engine::Color kMax = {1, 1, 1, 1};
constexpr Engine::Color kMin = {0.2f, 0.2f, 0.2f, 1};

// A horizontal carousel of n items with a picture each; the finger is played by calling the
// drag handlers and moving the content by hand, as the scroll view would.
class ScrollSnapTest : public ::testing::Test {
 protected:
  ScrollSnapTest() {
    // The event is static and shared by all carousels, so the sender is stored along with the
    // index.
    _changed = ScrollSnap::ScrollIndexChanged.Subscribe(
        [this](ScrollSnap* sender, int index) { events.emplace_back(sender, index); });
  }

  // Returns the carousel uninitialized, which lets a test add further children or choose the start
  // item first.
  ScrollSnap* Make(int n, float distance = 500, bool infinite = false) {
    auto* view = Engine::GameObject::CreateWith<Engine::RectTransform>("View");
    auto* viewport = Engine::GameObject::CreateWith<Engine::RectTransform>("Viewport", view->transform());
    auto* contentObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Content", viewport->transform());
    content = static_cast<Engine::RectTransform*>(contentObject->transform());
    auto* scroll = view->AddComponent<Engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = static_cast<Engine::RectTransform*>(viewport->transform());
    scroll->vertical = false;
    items.clear();
    images.clear();
    for (int i = 0; i < n; ++i) {
      auto* item = Engine::GameObject::CreateWith<Engine::RectTransform>("Item" + std::to_string(i), content);
      items.push_back(static_cast<Engine::RectTransform*>(item->transform()));
      images.push_back(item->AddComponent<Engine::Image>());
      // The item's picture is registered with its ScrollItem, through which the carousel tints it.
      item->AddComponent<UI::ScrollItem>()->_images.emplace_back(images.back());
    }
    snap = view->AddComponent<ScrollSnap>();
    snap->_itemDistance = distance;
    snap->_isInfinity = infinite;
    snap->_maxColor = kMax;
    snap->_minColor = kMin;
    return snap;
  }

  // A drag from x to x - pointerDelta during which the content moves by contentDelta.
  void Drag(float pointerDelta, float contentDelta, int frames = 3) {
    Engine::PointerEventData e;
    e.position = {600, 500};
    snap->OnBeginDrag(e);
    snap->OnDrag(e);
    // Finger and content move by separate amounts because they decide different things: the
    // finger's distance and the frames held tell whether it was a swipe, the content's position
    // which item is nearest.
    content->SetAnchoredPosition(content->anchoredPosition + Engine::Vector2{contentDelta, 0});
    tw.Step(frames);
    // A positive pointerDelta is a finger moving left, toward higher items.
    e.position.x -= pointerDelta;
    snap->OnEndDrag(e);
  }

  // A failed ASSERT leaves just this helper; the calling test is marked as failed but runs on.
  void Settle() {
    ASSERT_TRUE(tw.RunUntil([this] { return !snap->IsMoving(); }, 600));
  }

  float Scale(int i) const { return items[static_cast<size_t>(i)]->localScale.x; }

  TestWorld tw;
  ScrollSnap* snap = nullptr;
  Engine::RectTransform* content = nullptr;
  std::vector<Engine::RectTransform*> items;
  std::vector<Engine::Image*> images;
  std::vector<std::pair<ScrollSnap*, int>> events;

 private:
  Engine::Subscription _changed;
};

TEST_F(ScrollSnapTest, InitializingPlacesTheRowAndAnnouncesTheStartWithTheCarousel) {
  Make(4)->InitializeScroll(2);
  tw.Step();
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(items[i]->localPosition.x, 500.0f * i);
  // Item 2 lies at 2 * 500, so the content moves 1000 to the left to show it.
  EXPECT_FLOAT_EQ(content->anchoredPosition.x, -1000);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], std::make_pair(snap, 2));
  // On a snap point: the selected item at full size and colour, all others small.
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(Scale(i), i == 2 ? 1.0f : 0.7f) << i;
    EXPECT_EQ(images[i]->color, i == 2 ? kMax : kMin) << i;
  }
  // Built for good: its own Start and later calls change nothing.
  snap->InitializeScroll(0);
  tw.Step();
  EXPECT_EQ(snap->CurrentScreen(), 2);
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(ScrollSnapTest, HalfWayBetweenTwoItemsBothAreAtTheMeanScale) {
  Make(4)->InitializeScroll(0);
  tw.Step();
  Engine::PointerEventData e;
  snap->OnDrag(e);
  // -750 is 250 away from the rest points of items 1 and 2, half the spacing, which gives 1 - 0.3
  // * 0.5 = 0.85. Items 0 and 3 are more than one spacing away and stay at 0.7.
  content->SetAnchoredPosition({-750, 0});
  tw.Step();
  EXPECT_FLOAT_EQ(Scale(1), 0.85f);
  EXPECT_FLOAT_EQ(Scale(2), 0.85f);
  EXPECT_FLOAT_EQ(Scale(0), 0.7f);
  EXPECT_FLOAT_EQ(Scale(3), 0.7f);
  EXPECT_EQ(images[1]->color, Engine::Color::Lerp(kMax, kMin, 0.5f));
}

struct DragCase {
  const char* name;
  int start;
  float pointerDelta;  // begin - end, in screen pixels
  float contentDelta;
  int frames;
  int expected;
};

class ScrollSnapDragTest : public ScrollSnapTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ScrollSnapDragTest, ReleaseMovesOneItemOnAFastSwipeElseSnapsToTheNearest) {
  const DragCase& c = GetParam();
  Make(5)->InitializeScroll(c.start);
  tw.Step();
  // Drops the announcement of the start item, so that the one left is the drag's.
  events.clear();
  Drag(c.pointerDelta, c.contentDelta, c.frames);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].second, c.expected);
  Settle();
  // The glide ends exactly on the item, not merely close to it.
  EXPECT_EQ(content->anchoredPosition.x, -500.0f * c.expected);
  EXPECT_FLOAT_EQ(Scale(c.expected), 1);
}

// From item 0 a content move of -900 is nearest to item 2 at -1000. A 200 pixel swipe in 10 frames
// still goes to item 1, while holding it for 302 frames or dragging 300 pixels snaps to 2. Going
// back from item 2 leaves the content at -900, still nearest to 2, yet the swipe gives 1. From
// item 3, -1500 - 2000 = -3500 would be item 7 and is held at 4.
INSTANTIATE_TEST_SUITE_P(Drags, ScrollSnapDragTest,
                         ::testing::Values(DragCase{"QuickShortDragMovesOneEvenAcrossTwoItems", 0, 200, -900, 10, 1},
                                           DragCase{"TheSameDragHeldTooLongSnapsToTheNearest", 0, 200, -900, 302, 2},
                                           DragCase{"ADragOfThreeHundredPixelsSnapsToTheNearest", 0, 300, -900, 10, 2},
                                           DragCase{"QuickDragTheOtherWayMovesOneBack", 2, -200, 100, 10, 1},
                                           DragCase{"NoSnapPastTheLastItem", 3, 600, -2000, 10, 4},
                                           DragCase{"NoSnapBeforeTheFirstItem", 1, -600, 2000, 10, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollSnapTest, ArrowsStopAtTheEndsAndStillAnnounce) {
  Make(3)->InitializeScroll(0);
  // True steps back and false forward.
  snap->ArrowPressed(true);
  snap->ArrowPressed(false);
  snap->ArrowPressed(false);
  snap->ArrowPressed(false);
  std::vector<int> indices;
  for (const auto& [sender, index] : events) indices.push_back(index);
  // The start gives 0 and the blocked step back 0 again, then come 1 and 2, and the step past the
  // end repeats 2.
  EXPECT_EQ(indices, (std::vector<int>{0, 0, 1, 2, 2}));
  Settle();
  EXPECT_EQ(content->anchoredPosition.x, -1000);
}

TEST_F(ScrollSnapTest, InfiniteModeGoesBelowZeroAndWrapsTheItems) {
  Make(4, 500, true)->InitializeScroll(0);
  tw.Step();
  // Item 3 waits on the left of item 0.
  EXPECT_FLOAT_EQ(items[3]->localPosition.x, -500);
  snap->ArrowPressed(true);
  // Listeners get the running index and not the item's number, so they have to wrap it themselves.
  EXPECT_EQ(events.back().second, -1);
  Settle();
  EXPECT_FLOAT_EQ(Scale(3), 1);
  EXPECT_FLOAT_EQ(Scale(0), 0.7f);
  // Going on back brings the last item round from the far right.
  snap->ArrowPressed(true);
  snap->ArrowPressed(true);
  Settle();
  // -1 - 2 = -3, which wraps to item 1 of 4. That item is moved to -3 * 500 = -1500 so that the
  // row goes on without a gap.
  EXPECT_EQ(events.back().second, -3);
  EXPECT_FLOAT_EQ(Scale(1), 1);
  EXPECT_FLOAT_EQ(items[1]->localPosition.x, -1500);
}

TEST_F(ScrollSnapTest, ModuloStaysInRangeAndAZeroCountIsAnError) {
  // The % operator alone would give -1 here, which is no valid item index.
  EXPECT_EQ(ScrollSnap::Modulo(-1, 5), 4);
  EXPECT_EQ(ScrollSnap::Modulo(-6, 5), 4);
  EXPECT_EQ(ScrollSnap::Modulo(7, 5), 2);
  // Dividing by zero is undefined, so a zero count returns 0 and logs instead.
  EXPECT_EQ(ScrollSnap::Modulo(3, 0), 0);
  EXPECT_TRUE(tw.logs().Contains("ScrollSnap - Item count is zero"));
}

TEST_F(ScrollSnapTest, AStartBeyondTheItemsIsRefusedAndTheCountItselfAccepted) {
  Make(3)->InitializeScroll(4);
  EXPECT_FALSE(snap->IsInitialized());
  EXPECT_TRUE(tw.logs().Contains("StartingScreen must be smaller or equal to item count in scroll view content"));
  EXPECT_TRUE(events.empty());
  // The refused call left the carousel uninitialized, so a later one can still start it.
  snap->InitializeScroll(3);
  EXPECT_TRUE(snap->IsInitialized());
  EXPECT_FLOAT_EQ(content->anchoredPosition.x, -1500);
}

TEST_F(ScrollSnapTest, AnItemWithoutScrollItemEndsTheCollection) {
  Make(3);
  Engine::GameObject::CreateWith<Engine::RectTransform>("Plain", content);
  // This child has a ScrollItem but comes after one that lacks it, so it is not collected and the
  // count stays at 3.
  Engine::GameObject::CreateWith<Engine::RectTransform>("Late", content)->AddComponent<UI::ScrollItem>();
  snap->InitializeScroll(0);
  EXPECT_TRUE(tw.logs().Contains("Items of Scroll Rect must have ScrollItem component"));
  EXPECT_EQ(snap->ItemCount(), 3);
  snap->ArrowPressed(false);
  snap->ArrowPressed(false);
  snap->ArrowPressed(false);
  EXPECT_EQ(snap->CurrentScreen(), 2);
  // Lets the glide run with more children in the content than collected items; nothing is compared
  // afterwards.
  tw.Step(60);
}

struct DegenerateCase {
  const char* name;
  int items;
  float distance;
  bool infinite;
};

class ScrollSnapDegenerateTest : public ScrollSnapTest, public ::testing::WithParamInterface<DegenerateCase> {};

// Such a carousel shows what it has at rest and ignores arrows and drags: nothing divides by a
// zero count or distance.
TEST_P(ScrollSnapDegenerateTest, ShowsItsItemsAndDoesNothingElse) {
  const DegenerateCase& c = GetParam();
  Make(c.items, c.distance, c.infinite)->InitializeScroll(0);
  tw.Step();
  // One item or zero spacing still counts as initialized; just the empty carousel does not.
  EXPECT_EQ(snap->IsInitialized(), c.items > 0);
  // Taken after the start, because a carousel with items may have announced its first one by now.
  const size_t announced = events.size();
  snap->ArrowPressed(false);
  snap->ArrowPressed(true);
  // One quick short drag and one long, slow one, so that both the swipe and the nearest-item way
  // of ending a drag are tried.
  Drag(200, -300);
  Drag(-800, 800, 400);
  tw.Step(120);
  EXPECT_EQ(events.size(), announced);
  EXPECT_FALSE(tw.logs().Contains("Item count is zero"));
  if (c.items > 0) {
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0);
  }
  // With zero spacing all items lie on the same spot, and still just the first is at full size.
  for (int i = 0; i < c.items; ++i) EXPECT_FLOAT_EQ(Scale(i), i == 0 ? 1.0f : 0.7f) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Carousels, ScrollSnapDegenerateTest,
    ::testing::Values(DegenerateCase{"Empty", 0, 500, false}, DegenerateCase{"EmptyInfinite", 0, 500, true},
                      DegenerateCase{"OneItem", 1, 500, false}, DegenerateCase{"OneItemInfinite", 1, 500, true},
                      DegenerateCase{"ZeroSpacing", 3, 0, false}, DegenerateCase{"ZeroSpacingInfinite", 3, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace MF::Test
