#pragma once
// A horizontal carousel that snaps to one item at a time (the hero carousel, the map's pages).
// Not built yet: the calls below do nothing.
#include "engine/core/Component.h"
#include "engine/event/Event.h"

namespace MF::UI {

class ScrollSnap : public Engine::Component {
 public:
  // The carousel moved to another item: the carousel and its new index, so that each listener
  // reacts only to its own carousel.
  static inline Engine::Event<ScrollSnap*, int> ScrollIndexChanged;

  // Builds the carousel starting at the given item; does nothing once built.
  void InitializeScroll(int startingScreen) { (void)startingScreen; }
  // One item back (isLeft) or forward.
  void ArrowPressed(bool isLeft) { (void)isLeft; }
};

}  // namespace MF::UI
