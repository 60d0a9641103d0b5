/*
 * Taps, drags and raycasts are played against small UI scenes, and the log that a scene's
 * recorders share shows who heard what and in which order. The fixture tests build canvases with
 * the scene helpers, send a gesture, and compare the log, a click counter or a raycast result. The
 * tests at the end queue events in the input system instead, so nothing arrives until the world
 * steps a frame.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "engine/input/InputActionMap.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TestWorld.h"

using namespace Engine;
using MF::Test::ClickRecorder;
using MF::Test::EventRecorder;
using MF::Test::UiTestScene;
using Log = std::vector<std::string>;

namespace {

class EventSystemTest : public ::testing::Test {
 protected:
  // Members are constructed in this order, so the world and the scene exist before es is bound to
  // the current event system.
  MF::Test::TestWorld tw;
  UiTestScene scene;
  Log log;
  EventSystem& es = EventSystem::Current();

  // Adds an image that records into the fixture's log. pos is the image's centre, in the units
  // Screen takes, so the defaults cover -100..100 on both axes and a tap at {0, 0} hits.
  EventRecorder* Recorder(Component* parent, const std::string& name, Vector2 pos = {}, Vector2 size = {200, 200}) {
    return UiTestScene::MakeImage(name, parent, pos, size)->gameObject()->AddComponent<EventRecorder>(&log);
  }
};

TEST_F(EventSystemTest, PressGoesToTheTopmostElementOnly) {
  // Later siblings draw over earlier ones; a higher sorting order puts a canvas over another
  // whatever the creation order; a nested canvas with override sorting stacks by its own order.
  Canvas* top = UiTestScene::MakeCanvas("top", 5);
  // Created after "top" but with the lower order, so creation order and sorting order disagree
  // from the start.
  Canvas* base = UiTestScene::MakeCanvas("base", 0);
  Recorder(base, "under");
  Recorder(base, "over");
  UiTestScene::Tap(UiTestScene::Screen({0, 0}));
  EXPECT_EQ(log, (Log{"over:Down", "over:Up", "over:Click"}));

  log.clear();
  // Spans x -50..150, so the tap at 0 still falls on it as well as on "under" and "over".
  Recorder(top, "popup", {50, 0});
  UiTestScene::Tap(UiTestScene::Screen({0, 0}), 1);
  EXPECT_EQ(log, (Log{"popup:Down", "popup:Up", "popup:Click"}));

  log.clear();
  // -1 is below base's 0, so the same tap now passes from the popup back to "over".
  top->sortingOrder = -1;
  UiTestScene::Tap(UiTestScene::Screen({0, 0}), 2);
  EXPECT_EQ(log, (Log{"over:Down", "over:Up", "over:Click"}));

  log.clear();
  auto* nested = UiTestScene::MakeRect("nested", base, {}, {100, 100})->gameObject()->AddComponent<Canvas>();
  RectTransform* nestedFirst = nested->rectTransform();
  // As first sibling the nested canvas comes before "under" and "over", so only its own sorting
  // order can lift it above them.
  nestedFirst->SetAsFirstSibling();
  Recorder(nested, "inNested");
  UiTestScene::Tap(UiTestScene::Screen({0, 0}), 3);
  EXPECT_EQ(log.front(), "over:Down");  // without override it draws in sibling order: under "over"
  log.clear();
  nested->overrideSorting = true;
  // 10 beats both base's 0 and top's -1.
  nested->sortingOrder = 10;
  UiTestScene::Tap(UiTestScene::Screen({0, 0}), 4);
  EXPECT_EQ(log.front(), "inNested:Down");
}

TEST_F(EventSystemTest, PopupBlocksTheButtonUnderIt) {
  Canvas* menu = UiTestScene::MakeCanvas("menu", 0);
  Canvas* popups = UiTestScene::MakeCanvas("popups", 10);
  auto* button = UiTestScene::MakeImage("play", menu, {}, {300, 100})->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  // A full-screen dimmer with no handler of its own.
  auto* dimmer = UiTestScene::MakeImage("dimmer", popups, {}, {1000, 2000});
  dimmer->color = Color::clear();  // invisible, still catches hits

  UiTestScene::Tap(UiTestScene::Screen({0, 0}));
  EXPECT_EQ(clicks, 0);

  // The cases run in order on one scene. Each first undoes the previous case's change, so a click
  // that gets through is owed to the one setting being tried.
  struct Case {
    const char* what;
    std::function<void()> open;
  };
  for (const Case& c : {Case{"raycastTarget off", [&] { dimmer->raycastTarget = false; }},
                        Case{"group lets hits through",
                             [&] {
                               dimmer->raycastTarget = true;
                               popups->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
                             }},
                        Case{"popup inactive", [&] {
                               // Finds the group that the case before it added, so this case can't
                               // run first or alone.
                               popups->GetComponent<CanvasGroup>()->blocksRaycasts = true;
                               dimmer->gameObject()->SetActive(false);
                             }}}) {
    // Reset for each case, so the expected count is exactly one click and not a running total.
    clicks = 0;
    c.open();
    UiTestScene::Tap(UiTestScene::Screen({0, 0}));
    EXPECT_EQ(clicks, 1) << c.what;
  }
}

TEST_F(EventSystemTest, ElementsOutsideTheHitOrClippedAwayAreNotHit) {
  Canvas* canvas = UiTestScene::MakeCanvas("canvas");
  RectTransform* viewport = UiTestScene::MakeRect("viewport", canvas, {}, {200, 200});
  viewport->gameObject()->AddComponent<RectMask2D>();
  Recorder(viewport, "item", {150, 0}, {200, 200});  // spans x 50..250, the mask ends at 100
  // x 75 lies in both the item (50..250) and the mask (-100..100). x 200 is still on the item but
  // past the mask, and {0, 150} is outside both.
  EXPECT_NE(es.RaycastTopmost(UiTestScene::Screen({75, 0})), nullptr);
  EXPECT_EQ(es.RaycastTopmost(UiTestScene::Screen({200, 0})), nullptr);
  EXPECT_EQ(es.RaycastTopmost(UiTestScene::Screen({0, 150})), nullptr);
  EXPECT_FALSE(es.IsPointerOverUI(UiTestScene::Screen({400, 0})));
}

TEST_F(EventSystemTest, DragIsBeginDragEndAndDoesNotClick) {
  Canvas* canvas = UiTestScene::MakeCanvas("canvas");
  auto* rec = Recorder(canvas, "panel", {}, {800, 800});
  // 100 units in 4 moves make 25 a move. The first move already passes the threshold, so BeginDrag
  // and the first Drag come together and four Drags are logged.
  UiTestScene::Drag(UiTestScene::Screen({0, 0}), UiTestScene::Screen({100, 0}), 4);
  EXPECT_EQ(log, (Log{"panel:Down", "panel:BeginDrag", "panel:Drag", "panel:Drag", "panel:Drag", "panel:Drag",
                      "panel:Up", "panel:EndDrag"}));
  EXPECT_EQ(rec->lastDelta, (Vector2{25, 0}));

  // A move within the drag threshold is still a tap.
  log.clear();
  // Two moves of 2.5 units end 5 from the press, so no drag begins and the release still clicks.
  UiTestScene::Drag(UiTestScene::Screen({0, 0}), UiTestScene::Screen({5, 0}), 2, 1);
  EXPECT_EQ(log, (Log{"panel:Down", "panel:Up", "panel:Click"}));
}

TEST_F(EventSystemTest, DragOnAChildBubblesToTheNearestDragHandler) {
  // A button inside a scroll view: the press goes to the button, the drag to the scroll view, and
  // the button does not click.
  Canvas* canvas = UiTestScene::MakeCanvas("canvas");
  Recorder(canvas, "scroll", {}, {800, 800});
  // Child 0 is the image just made. It becomes the item's parent, which is what lets the drag
  // climb to its recorder.
  RectTransform* scroll = canvas->transform()->GetChild(0)->gameObject()->GetComponent<RectTransform>();
  UiTestScene::MakeImage("item", scroll, {}, {200, 200})->gameObject()->AddComponent<ClickRecorder>(&log);
  UiTestScene::Drag(UiTestScene::Screen({0, 0}), UiTestScene::Screen({0, -60}), 2);
  // The release at y -60 is still on the item (-100..100), so it is the drag that cancels the
  // click. The press stays with the item: there is no "scroll:Down".
  EXPECT_EQ(log, (Log{"item:Down", "scroll:BeginDrag", "scroll:Drag", "scroll:Drag", "scroll:EndDrag"}));

  log.clear();
  UiTestScene::Tap(UiTestScene::Screen({0, 0}), 1);
  EXPECT_EQ(log, (Log{"item:Down", "item:Click"}));
}

TEST_F(EventSystemTest, EveryHandlerOnTheTargetObjectReceivesTheEvent) {
  Canvas* canvas = UiTestScene::MakeCanvas("canvas");
  auto* first = Recorder(canvas, "a", {}, {400, 400});
  first->gameObject()->AddComponent<EventRecorder>(&log);
  auto* disabled = first->gameObject()->AddComponent<EventRecorder>(&log);
  // The object now has three recorders with one disabled, so each event must appear exactly twice.
  disabled->SetEnabled(false);
  UiTestScene::Tap(UiTestScene::Screen({0, 0}));
  EXPECT_EQ(log, (Log{"a:Down", "a:Down", "a:Up", "a:Up", "a:Click", "a:Click"}));
}

TEST_F(EventSystemTest, ReleaseElsewhereDoesNotClickAndQuickTapsCount) {
  Canvas* canvas = UiTestScene::MakeCanvas("canvas");
  auto* rec = Recorder(canvas, "b", {}, {100, 100});
  es.pixelDragThreshold = 1000;  // no drag: only the release position matters
  es.ProcessPointer(UiTestScene::Screen({0, 0}), true, 0);
  // x 300 is far outside the element (-50..50). The pressed object still gets its Up, but no
  // Click.
  es.ProcessPointer(UiTestScene::Screen({300, 0}), false, 0.1);
  EXPECT_EQ(log, (Log{"b:Down", "b:Up"}));

  UiTestScene::Tap(UiTestScene::Screen({0, 0}), 1.0);
  // 0.2 s after the previous tap the count goes on to 2; the next tap, 1.8 s later, starts again
  // at 1.
  UiTestScene::Tap(UiTestScene::Screen({0, 0}), 1.2);
  EXPECT_EQ(rec->lastClickCount, 2);
  UiTestScene::Tap(UiTestScene::Screen({0, 0}), 3.0);
  EXPECT_EQ(rec->lastClickCount, 1);
}

TEST_F(EventSystemTest, NonInteractableButtonsAndGroupsSwallowClicks) {
  Canvas* canvas = UiTestScene::MakeCanvas("canvas");
  RectTransform* panel = UiTestScene::MakeRect("panel", canvas, {}, {1000, 1000});
  auto* button = UiTestScene::MakeImage("button", panel, {}, {200, 200})->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  auto* outer = panel->gameObject()->AddComponent<CanvasGroup>();
  // The button's own flag stays on; the group on its parent alone makes it ignore the tap.
  outer->interactable = false;
  UiTestScene::Tap(UiTestScene::Screen({0, 0}));
  EXPECT_EQ(clicks, 0);
  // A group that ignores its parents restores interaction below it.
  auto* inner = button->gameObject()->AddComponent<CanvasGroup>();
  inner->ignoreParentGroups = true;
  UiTestScene::Tap(UiTestScene::Screen({0, 0}), 1);
  EXPECT_EQ(clicks, 1);
  // Both groups now allow interaction, leaving the button's own flag as the only thing that
  // refuses. The counter isn't reset, so it must stay at 1.
  inner->ignoreParentGroups = false;
  outer->interactable = true;
  button->interactable = false;
  UiTestScene::Tap(UiTestScene::Screen({0, 0}), 2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, HandlerThatDestroysItsObjectEndsTheGesture) {
  Canvas* canvas = UiTestScene::MakeCanvas("canvas");
  auto* button = UiTestScene::MakeImage("button", canvas, {}, {200, 200})->gameObject()->AddComponent<Button>();
  GameObject* go = button->gameObject();
  // The destroy is requested while the click is still being delivered, so the event system has to
  // finish a gesture whose target is going away.
  button->onClick.AddListener([go] { Object::Destroy(go); });
  UiTestScene::Tap(UiTestScene::Screen({0, 0}));
  // Runs a frame so that the object is gone before the second tap.
  tw.Step();
  UiTestScene::Tap(UiTestScene::Screen({0, 0}), 1);  // nothing left to hit; must not crash
  EXPECT_EQ(es.RaycastTopmost(UiTestScene::Screen({0, 0})), nullptr);
}

TEST(EventSystemInputTest, QueuedInputSystemEventsReachTheUiInTheInputPhase) {
  // Nobody asks for the event system: making UI is enough for input to reach it.
  MF::Test::TestWorld tw;
  UiTestScene scene;
  Log log;
  Canvas* canvas = UiTestScene::MakeCanvas("canvas");
  UiTestScene::MakeImage("panel", canvas, {}, {800, 800})->gameObject()->AddComponent<EventRecorder>(&log);
  auto& input = InputSystem::Current();
  input.QueuePointerDown(PointerDevice::Touchscreen, UiTestScene::Screen({0, 0}), 0.0);
  input.QueuePointerMove(PointerDevice::Touchscreen, UiTestScene::Screen({50, 0}), 0.02);
  // All three events belong to one frame, yet each is handled in turn. The single move of 50 gives
  // one BeginDrag and one Drag.
  input.QueuePointerUp(PointerDevice::Touchscreen, UiTestScene::Screen({50, 0}), 0.04);
  EXPECT_TRUE(log.empty());
  tw.Step();
  EXPECT_EQ(log, (Log{"panel:Down", "panel:BeginDrag", "panel:Drag", "panel:Up", "panel:EndDrag"}));
  auto& es = EventSystem::Current();
  // The touch's data is kept under id 0 and can still be read after the release; the mouse uses id
  // -1.
  EXPECT_EQ(es.PointerData(0)->position, UiTestScene::Screen({50, 0}));

  log.clear();
  input.QueuePointerDown(PointerDevice::Mouse, UiTestScene::Screen({10, 10}), 1.0);
  input.QueuePointerUp(PointerDevice::Mouse, UiTestScene::Screen({10, 10}), 1.1);
  tw.Step();
  EXPECT_EQ(log, (Log{"panel:Down", "panel:Up", "panel:Click"}));
  ASSERT_NE(es.PointerData(-1), nullptr);
  // The click carries the time of its press, 1.0, not that of the release, 1.1.
  EXPECT_EQ(es.PointerData(-1)->clickTime, 1.0);
  EXPECT_TRUE(es.IsPointerOverGameObject(-1));
}

TEST(EventSystemInputTest, EveryActionHearsTheFramesInputBeforeTheUi) {
  // The UI's map is enabled first, yet a game's touch handling hears the release before the
  // button clicks: a game that ends its own drag on the release has done so by the click.
  MF::Test::TestWorld tw;
  UiTestScene scene;
  Log log;
  Canvas* canvas = UiTestScene::MakeCanvas("canvas");
  UiTestScene::MakeImage("button", canvas, {}, {400, 400})->gameObject()->AddComponent<EventRecorder>(&log);
  // Brings up the event system before the game's map is enabled, which is the order this test is
  // about.
  EventSystem::Current();
  InputActionMap game("Player");
  InputAction* contact = game.AddAction("Contact", InputActionType::PassThrough, "Button");
  contact->AddBinding(InputSystem::PressPath(PointerDevice::Touchscreen), "Press");
  contact->started.Add(&log, [&log](const InputAction::CallbackContext&) { log.push_back("game:TouchStart"); });
  contact->canceled.Add(&log, [&log](const InputAction::CallbackContext&) { log.push_back("game:TouchEnd"); });
  game.Enable();

  auto& input = InputSystem::Current();
  const Vector2 at = UiTestScene::Screen({0, 0});
  // A press held over frames, as a finger holds it, and one shorter than a frame.
  input.QueuePointerDown(PointerDevice::Touchscreen, at, 0.0);
  // Five frames with the finger down add nothing beyond one TouchStart and one Down.
  tw.Step(5);
  input.QueuePointerUp(PointerDevice::Touchscreen, at, 0.08);
  tw.Step();
  input.QueuePointerDown(PointerDevice::Touchscreen, at, 1.0);
  // Down and up fall in the same frame, so the game hears both TouchStart and TouchEnd before the
  // button hears anything. In the held press they came in separate frames, so game and button
  // alternate.
  input.QueuePointerUp(PointerDevice::Touchscreen, at, 1.01);
  tw.Step();
  EXPECT_EQ(log, (Log{"game:TouchStart", "button:Down", "game:TouchEnd", "button:Up", "button:Click", "game:TouchStart",
                      "game:TouchEnd", "button:Down", "button:Up", "button:Click"}));
}

}  // namespace
