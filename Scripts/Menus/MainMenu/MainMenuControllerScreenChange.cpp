// Sliding the strip from screen to screen.
#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/Utilities/_Sound/SoundController.h"
#include "engine/tween/Tweens.h"

namespace MF {

// The strip moves opposite to the screen order. With a width of 1080 and Home resting at 0, Shop
// (0) rests at 2160, Home (2) at 0 and Map (3) at -1080.
float MainMenuController::RestPosition(int index) const {
  return _subMenuInitXPos + _menuWidth * static_cast<float>(static_cast<int>(MenuTypes::Home) - index);
}

// Asked by the drag and swipe routines only; ChangeMenu does not check it, so MoneyClicked opens
// the shop regardless.
bool MainMenuController::ScrollInUse() const {
  if (_anotherScrollInUse) return true;
  for (const auto& helper : _menuSwipeScrollHelpers)
    if (helper && helper->ScrollInUse()) return true;
  return false;
}

float MainMenuController::StripX() const { return _subMenuParent ? _subMenuParent->localPosition.x : 0; }

void MainMenuController::SetStripX(float x) {
  if (_subMenuParent) _subMenuParent->localPosition.x = x;
}

// _currentMenuIndex keeps the old screen until FinishChangeMenu runs, so code that reads it during
// the slide still sees the screen being left.
void MainMenuController::ChangeMenu(MenuTypes newMenuType) {
  const int newIndex = static_cast<int>(newMenuType);
  if (newIndex < 0 || newIndex >= kMenuCount) return;
  // The first flag makes PlayClicked refuse; the second makes MenuPosRoutine let go of the strip,
  // so finger and tween do not both move it.
  _swipeInAction = true;
  _menuSwitchInProgress = true;
  PlaySound(_currentMenuIndex < newIndex ? AudioNames::MenuSlideRight : AudioNames::MenuSlideLeft);
  if (auto& button = _subMenuButtons.at(newIndex)) button->interactable = false;
  if (auto& button = _subMenuButtons.at(_currentMenuIndex)) button->interactable = true;
  // The screens passed over stay visible during the slide.
  for (int i = std::min(_currentMenuIndex, newIndex); i <= std::max(_currentMenuIndex, newIndex); ++i)
    if (auto& screen = _menuObjects.at(i)) screen->SetActive(true);
  // An earlier slide must not arrive after this point: its callback would set its own target as
  // current.
  _menuSlideTween.Kill();
  if (!_subMenuParent) return FinishChangeMenu(newIndex);
  // Copies the whole position so that y and z stay as they are and only x moves.
  Engine::Vector3 to = _subMenuParent->localPosition;
  to.x = RestPosition(newIndex);
  _menuSlideTween =
      Engine::Tweens::LocalMove(_subMenuParent.get(), to, _menuSwitchTime).SetEase(_ease).OnComplete([this, newIndex] {
        FinishChangeMenu(newIndex);
      });
}

// Sets every screen and button, not just the two involved. That hides the screens passed over and
// also corrects buttons left disabled by a slide that was replaced midway.
void MainMenuController::FinishChangeMenu(int newIndex) {
  _currentMenuIndex = newIndex;
  for (int i = 0; i < kMenuCount; ++i) {
    if (auto& screen = _menuObjects.at(i)) screen->SetActive(i == newIndex);
    if (auto& button = _subMenuButtons.at(i)) button->interactable = i != newIndex;
  }
  // SwipeRoutine checks this handle before snapping back, so it is emptied once the slide is over.
  _menuSlideTween = {};
  _swipeInAction = false;
  _menuSwitchInProgress = false;
  _isHomeMenuOpen = newIndex == static_cast<int>(MenuTypes::Home);
  CrashKey("State", MenuTypeName(static_cast<MenuTypes>(newIndex)));
}

void MainMenuController::ShowOnlyCurrent() {
  for (int i = 0; i < kMenuCount; ++i)
    if (auto& screen = _menuObjects.at(i)) screen->SetActive(i == _currentMenuIndex);
}

// Leaves _swipeInAction to the caller, since the drag clears it at once and the swipe only on
// arrival. _isHomeMenuOpen is already up to date when onDone runs.
void MainMenuController::SlideToCurrent(std::function<void()> onDone) {
  _menuSlideTween.Kill();
  auto finish = [this, onDone = std::move(onDone)] {
    _menuSlideTween = {};
    _isHomeMenuOpen = _currentMenuIndex == static_cast<int>(MenuTypes::Home);
    if (onDone) onDone();
  };
  if (!_subMenuParent) return finish();
  Engine::Vector3 to = _subMenuParent->localPosition;
  to.x = RestPosition(_currentMenuIndex);
  _menuSlideTween =
      Engine::Tweens::LocalMove(_subMenuParent.get(), to, _menuSwitchTime).SetEase(_ease).OnComplete(std::move(finish));
}

}  // namespace MF
