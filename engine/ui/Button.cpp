/*
 * Sends left clicks and calls from code through one interactable check to onClick.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  Press();
}

}  // namespace Engine
