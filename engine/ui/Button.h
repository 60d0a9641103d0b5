#pragma once
// A button: a click on it (press and release on it, no drag between) calls its onClick listeners
// while it is interactable.
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  // What a click calls.
  UIEvent<> onClick;

  // Clicks the button from code (as a player would; nothing when not interactable).
  void Press();
  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace Engine
