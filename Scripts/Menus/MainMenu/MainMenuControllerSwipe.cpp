// Dragging the strip with the finger and telling a swipe from a tap.
#include <cmath>

#include "Scripts/InputSystem/PlayerController.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/Home/DailyRewardController.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"

namespace MF {

namespace {
// How far the finger may wander on the home screen before play stops answering (screen pixels).
constexpr float kHomeDragSlack = 5;
// Fixed steps a touch must last before the strip follows it, so a quick tap does not shift the
// screen.
constexpr int kDragStartSteps = 2;
// Below this length the swipe gets a zero direction, which avoids dividing by zero when the finger
// did not move.
constexpr float kZeroSwipeLength = 0.00001f;

// With a unit direction and the left or right vector this is the cosine of the angle between them;
// the default threshold of 0.6 accepts swipes up to about 53 degrees off the horizontal.
float Dot(Engine::Vector2 a, Engine::Vector2 b) { return a.x * b.x + a.y * b.y; }
}  // namespace

bool MainMenuController::DailyRewardShown() const {
  auto* daily = ReferencesMenu::DailyRewardController();
  return daily && daily->IsActive();
}

// At a scale of 2, a finger movement of 100 pixels moves the strip 50 units. A zero or negative
// scale is replaced by 1 because the result is used as a divisor.
float MainMenuController::PixelsPerStripUnit() const {
  Engine::Transform* parent = _subMenuParent ? _subMenuParent->parent() : nullptr;
  const float scale = parent ? parent->lossyScale().x : 1;
  return scale > 0 ? scale : 1;
}

void MainMenuController::OnTouchStart(Engine::Vector2 pos, float time) {
  _swipeStartTime = time;
  _swipeStartPos = pos;
  _touchPresent = true;
  if (_menuPosCor) {
    // A stopped routine never reaches its own reset, so the flag is cleared for it; otherwise play
    // could stay blocked.
    _swipeInAction = false;
    StopCoroutine(_menuPosCor);
  }
  _menuPosCor = StartCoroutine(MenuPosRoutine());
}

// The end time and position are stored first, as SwipeRoutine judges the gesture from these
// fields.
void MainMenuController::OnTouchEnd(Engine::Vector2 pos, float time) {
  _swipeEndTime = time;
  _swipeEndPos = pos;
  _touchPresent = false;
  if (_menuPosCor) {
    _swipeInAction = false;
    StopCoroutine(_menuPosCor);
  }
  StartCoroutine(SwipeRoutine());
}

Engine::Coroutine MainMenuController::MenuPosRoutine() {
  if (DailyRewardShown()) co_return;
  for (int i = 0; i < kDragStartSteps; ++i) co_await Engine::WaitForFixedUpdate();
  _swipeInAction = true;
  if (!_touchPresent) {
    _swipeInAction = false;
    co_return;
  }
  while (_touchPresent) {
    // A screen change has taken over the strip, so the drag gives up; FinishChangeMenu sets the
    // home flag again on arrival.
    if (_menuSwitchInProgress) {
      _swipeInAction = false;
      _isHomeMenuOpen = false;
      co_return;
    }
    // An inner view began scrolling during the drag: the strip returns to its rest position and
    // the rest of this touch no longer moves it.
    if (ScrollInUse()) {
      SlideToCurrent([this] {
        if (auto& button = _subMenuButtons.at(_currentMenuIndex)) button->interactable = false;
        ShowOnlyCurrent();
      });
      _swipeInAction = false;
      co_return;
    }
    auto* input = ReferencesMenu::PlayerController();
    const float dx = (input ? input->PointerPos().x : _swipeStartPos.x) - _swipeStartPos.x;
    // Measured from the rest position and the touch's start each time, not added up step by step,
    // so no error builds up.
    SetStripX(RestPosition(_currentMenuIndex) + dx / PixelsPerStripUnit());
    if (_currentMenuIndex == static_cast<int>(MenuTypes::Home) && std::abs(dx) >= kHomeDragSlack)
      _isHomeMenuOpen = false;
    // The neighbour coming into view is shown.
    const int neighbour = dx < 0 ? _currentMenuIndex + 1 : dx > 0 ? _currentMenuIndex - 1 : -1;
    // Beyond the edge screens the neighbour would be -1 or 5, and there is nothing to show.
    if (neighbour >= 0 && neighbour < kMenuCount)
      if (auto& screen = _menuObjects.at(neighbour)) screen->SetActive(true);
    co_await Engine::WaitForFixedUpdate();
  }
  _swipeInAction = false;
}

Engine::Coroutine MainMenuController::SwipeRoutine() {
  if (DailyRewardShown()) co_return;
  co_await Engine::WaitForFixedUpdate();
  const Engine::Vector2 delta = _swipeEndPos - _swipeStartPos;
  const float length = delta.magnitude();
  // With the defaults, 80 pixels in 0.3 seconds is a swipe; 80 pixels in 0.7 seconds or 40 pixels
  // in 0.3 is not.
  const bool valid = length >= _minSwipeDistance && _swipeEndTime - _swipeStartTime <= _maxSwipeTime;
  const Engine::Vector2 direction = length > kZeroSwipeLength ? delta / length : Engine::Vector2{};
  if (valid && !ScrollInUse()) {
    // A swipe to the right uncovers the screen on the left, hence the lower index. A delta of (80,
    // 60) has length 100 and a dot product of 0.8, which passes.
    if (Dot(direction, Engine::Vector2::right()) >= _swipeDirectionThreshold && _currentMenuIndex > 0) {
      ChangeMenu(static_cast<MenuTypes>(_currentMenuIndex - 1));
      co_return;
    }
    if (Dot(direction, -Engine::Vector2::right()) >= _swipeDirectionThreshold && _currentMenuIndex < kMenuCount - 1) {
      ChangeMenu(static_cast<MenuTypes>(_currentMenuIndex + 1));
      co_return;
    }
  }
  // No swipe, an edge screen or a blocked swipe: back to the current screen.
  if (_menuSlideTween.IsActive()) co_return;
  // A plain tap gets here too. Both flags hold play back until the strip arrives, when
  // SlideToCurrent restores the first and the callback clears the second.
  _isHomeMenuOpen = false;
  _swipeInAction = true;
  SlideToCurrent([this] {
    ShowOnlyCurrent();
    _swipeInAction = false;
  });
}

}  // namespace MF
