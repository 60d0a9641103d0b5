#pragma once
// Sits on an inner scroll view of a menu screen: from the first movement after a press until the
// view has been still for a tenth of a second it reports the scroll as in use, which blocks the
// strip's swiping.
#include "engine/core/Component.h"

class MenuSwipeScrollHelper : public Engine::Component {
 public:
  // True while the inner scroll is being moved by the player.
  bool ScrollInUse() const { return _scrollInUse; }

  // Bound to a press on the scroll view.
  void OnPointerClicked();
  // Bound to the scroll view's value change.
  void OnScrollValueChange();
  // Ends the use (called by name after the view has been still).
  void ScrollValueChanger();

  void Awake() override;

 private:
  bool _scrollClicked = false;
  bool _scrollInUse = false;
};
