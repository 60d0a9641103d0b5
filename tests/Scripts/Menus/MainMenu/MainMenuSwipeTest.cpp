/*
 * Checks how the main menu's strip of screens moves: by swipes, by real pointer events, by
 * ChangeMenu and by the money counters. Most tests open the menu, cause a move, let the slide run
 * out and hand the expected screen to ExpectAtRest, which compares position, visible screens and
 * buttons together. A scroll inside a screen and the strip compete for the same finger, so a flag
 * on the menu decides between them. The helper that judges whether such a scroll is in use is
 * tested on its own at the end.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "tests/Scripts/Menus/MainMenu/MainMenuFixture.h"

namespace MF::Test {
namespace {

// A negative dx drags the finger left and brings in the screen on the right, so -300 on Home ends
// on Map. At either end of the strip, or after only 20 units, the strip returns to where it was.
struct SwipeCase {
  const char* name;
  MenuTypes from;
  float dx;
  MenuTypes expected;
};

class MainMenuSwipeTest : public MainMenuTest, public ::testing::WithParamInterface<SwipeCase> {};

// Only the current screen shows, its button is the one not interactable, and the strip rests there.
void ExpectAtRest(const MainMenuController& menu, MenuTypes screen) {
  const int index = static_cast<int>(screen);
  EXPECT_EQ(menu.CurrentMenuIndex(), index);
  EXPECT_FLOAT_EQ(menu._subMenuParent->localPosition.x, menu.RestPosition(index));
  for (int i = 0; i < kMenuCount; ++i) {
    EXPECT_EQ(menu._menuObjects[i]->activeSelf(), i == index) << "screen " << i;
    EXPECT_EQ(menu._subMenuButtons[i]->interactable, i != index) << "button " << i;
  }
  EXPECT_FALSE(menu.SwipeInAction());
  EXPECT_EQ(menu.IsHomeMenuOpen(), screen == MenuTypes::Home);
}

TEST_P(MainMenuSwipeTest, SwipeMovesOneScreenOrSnapsBackAtTheEdges) {
  const SwipeCase& c = GetParam();
  OpenMenu();
  // The menu already rests on Home after opening, so only the other screens need a move first.
  if (c.from != MenuTypes::Home) GoTo(c.from);
  Swipe(500, 500 + c.dx);
  ExpectAtRest(*menu, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, MainMenuSwipeTest,
    ::testing::Values(SwipeCase{"LeftOnHomeOpensTheMap", MenuTypes::Home, -300, MenuTypes::Map},
                      SwipeCase{"RightOnHomeOpensTheHeroes", MenuTypes::Home, 300, MenuTypes::Hero},
                      SwipeCase{"RightOnTheShopSnapsBack", MenuTypes::Shop, 300, MenuTypes::Shop},
                      SwipeCase{"LeftOnTheAlmanacSnapsBack", MenuTypes::Vazuvadavor, -300, MenuTypes::Vazuvadavor},
                      SwipeCase{"ShortDragSnapsBack", MenuTypes::Home, -20, MenuTypes::Home}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuTest, ASlowDragIsNoSwipeAndTheStripFollowsNoFurther) {
  OpenMenu();
  // The test below shows that the same 400 units change the screen at the default pace; here the
  // 2.0 makes the drag too slow.
  Swipe(500, 100, 2.0f);
  ExpectAtRest(*menu, MenuTypes::Home);
}

TEST_F(MainMenuTest, AnInnerScrollInUseBlocksTheSwipe) {
  OpenMenu();
  menu->SetScrollInUse(true);
  Swipe(500, 100);
  ExpectAtRest(*menu, MenuTypes::Home);
  // The same swipe works once the flag is cleared, so the flag alone held it back.
  menu->SetScrollInUse(false);
  Swipe(500, 100);
  EXPECT_EQ(menu->CurrentMenuIndex(), static_cast<int>(MenuTypes::Map));
}

// The drag through the real pointer input: the strip follows the finger one to one and the screen
// coming into view shows; an inner scroll taking over mid-drag sends the strip back to its screen.
TEST_F(MainMenuTest, TheStripFollowsTheDraggingFingerUntilAScrollInUseSendsItBack) {
  OpenMenu();
  // A real PlayerController turns the queued pointer events into touches; it is registered and
  // stepped once before the first event arrives.
  auto* pointer = Engine::GameObject::Create("Pointer", root->transform())->AddComponent<PlayerController>();
  root->GetComponent<ReferencesMenu>()->_playerController = pointer;
  tw.Step();
  auto& input = Engine::InputSystem::Current();
  const auto finger = Engine::PointerDevice::Touchscreen;
  const float home = menu->RestPosition(static_cast<int>(MenuTypes::Home));
  auto screenShown = [this](MenuTypes type) { return menu->_menuObjects[static_cast<int>(type)]->activeSelf(); };
  // Event times are kept by hand: each later event raises the value by 0.1 before it is stamped,
  // giving 20, 20.1, 20.2 and so on.
  double time = 20;
  input.QueuePointerDown(finger, {500, 500}, time);
  tw.StepSeconds(0.1);

  input.QueuePointerMove(finger, {300, 500}, time += 0.1);
  tw.StepSeconds(0.1);
  EXPECT_FLOAT_EQ(menu->_subMenuParent->localPosition.x, home - 200);
  EXPECT_TRUE(screenShown(MenuTypes::Map)) << "the screen on the right comes into view";
  EXPECT_FALSE(screenShown(MenuTypes::Hero));
  EXPECT_TRUE(menu->SwipeInAction());
  EXPECT_FALSE(menu->IsHomeMenuOpen()) << "play no longer answers";

  // The offset counts from where the finger came down, not from its last position: 650 - 500 puts
  // the strip 150 to the right of home.
  input.QueuePointerMove(finger, {650, 500}, time += 0.1);
  tw.StepSeconds(0.1);
  EXPECT_FLOAT_EQ(menu->_subMenuParent->localPosition.x, home + 150);
  EXPECT_TRUE(screenShown(MenuTypes::Hero));

  menu->SetScrollInUse(true);
  tw.StepSeconds(1);
  ExpectAtRest(*menu, MenuTypes::Home);
  // The finger is still down, so a drag that had not ended would pull the strip 400 to the left
  // here.
  input.QueuePointerMove(finger, {100, 500}, time += 0.1);
  tw.StepSeconds(0.1);
  EXPECT_FLOAT_EQ(menu->_subMenuParent->localPosition.x, home) << "the drag has ended for this touch";
  input.QueuePointerUp(finger, {100, 500}, time += 0.1);
  tw.StepSeconds(1);
  ExpectAtRest(*menu, MenuTypes::Home);
}

TEST_F(MainMenuTest, ChangeMenuShowsThePassedScreensDuringTheSlideAndOnlyTheNewOneAfter) {
  OpenMenu();
  menu->ChangeMenu(MenuTypes::Shop);
  tw.Step();
  EXPECT_TRUE(menu->MenuSwitchInProgress());
  // The slide from Home to Shop passes the indices up to Home's, so those screens show. Map lies
  // on the other side of Home and stays hidden.
  for (int i = 0; i <= static_cast<int>(MenuTypes::Home); ++i) EXPECT_TRUE(menu->_menuObjects[i]->activeSelf());
  EXPECT_FALSE(menu->_menuObjects[static_cast<int>(MenuTypes::Map)]->activeSelf());
  tw.StepSeconds(1);
  ExpectAtRest(*menu, MenuTypes::Shop);
  // Rest positions fall by 1080 per index, so two screens apart makes 2160.
  EXPECT_FLOAT_EQ(menu->RestPosition(0) - menu->RestPosition(2), 2 * 1080);
}

TEST_F(MainMenuTest, TheCountersOpenTheShopAndOtherMoneyTypesDoNothing) {
  OpenMenu();
  menu->MoneyClicked(2);
  // Stepped as long as a slide would need, so that a wrongly started one would have left Home by
  // the check.
  tw.StepSeconds(1);
  EXPECT_EQ(menu->CurrentMenuIndex(), static_cast<int>(MenuTypes::Home));
  menu->MoneyClicked(1);
  tw.StepSeconds(1);
  ExpectAtRest(*menu, MenuTypes::Shop);
}

}  // namespace
}  // namespace MF::Test

namespace MF::Test {
namespace {

TEST(MenuSwipeScrollHelperTest, AMovedPressedScrollIsInUseUntilStillForATenthOfASecond) {
  TestWorld tw;
  auto* helper = Engine::GameObject::Create("Scroll")->AddComponent<MenuSwipeScrollHelper>();
  // Inertia without a press is no use.
  helper->OnScrollValueChange();
  EXPECT_FALSE(helper->ScrollInUse());
  helper->OnPointerClicked();
  helper->OnScrollValueChange();
  EXPECT_TRUE(helper->ScrollInUse());
  tw.StepSeconds(0.07);
  // Each movement restarts the wait.
  helper->OnScrollValueChange();
  // 0.14 seconds have passed since the first movement but only 0.07 since the second, so the
  // scroll still counts as in use. The next 0.05 make 0.12 and pass the limit.
  tw.StepSeconds(0.07);
  EXPECT_TRUE(helper->ScrollInUse());
  tw.StepSeconds(0.05);
  EXPECT_FALSE(helper->ScrollInUse());
  // The wait running out also ended the press, so this movement counts as inertia until a new
  // press.
  helper->OnScrollValueChange();
  EXPECT_FALSE(helper->ScrollInUse());
}

}  // namespace
}  // namespace MF::Test
