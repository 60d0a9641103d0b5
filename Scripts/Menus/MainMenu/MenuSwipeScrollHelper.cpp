#include "Scripts/Menus/MainMenu/MenuSwipeScrollHelper.h"

namespace {
constexpr const char* kScrollValueChanger = "ScrollValueChanger";
constexpr float kStillTime = 0.1f;
}  // namespace

void MenuSwipeScrollHelper::Awake() {
  RegisterMethod(kScrollValueChanger, [this] { ScrollValueChanger(); });
}

void MenuSwipeScrollHelper::OnPointerClicked() { _scrollClicked = true; }

void MenuSwipeScrollHelper::OnScrollValueChange() {
  // Inertia after the finger left moves the view too; only a pressed view counts as in use.
  if (!_scrollClicked) return;
  _scrollInUse = true;
  CancelInvoke(kScrollValueChanger);
  Invoke(kScrollValueChanger, kStillTime);
}

void MenuSwipeScrollHelper::ScrollValueChanger() {
  _scrollClicked = false;
  _scrollInUse = false;
}
