/*
 * Tracks whether a control is held down and shows it by tinting a graphic: a left press on an
 * interactable control sets the state, and a left release or disabling clears it, with SetPressed
 * as the single place that changes both.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::EffectiveState(transform()).interactable;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left && IsInteractable()) SetPressed(true);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  // Interactability is not asked here, so a control locked while held still lets go.
  if (eventData.button == PointerEventData::InputButton::Left) SetPressed(false);
}

void Selectable::OnDisable() { SetPressed(false); }

Graphic* Selectable::Picture() const {
  if (targetGraphic) return targetGraphic.get();
  return gameObject()->GetComponent<Graphic>();
}

void Selectable::SetPressed(bool pressed) {
  _isPressed = pressed;
  // The tint is removed from the graphic that received it, since Picture() may answer differently
  // by now.
  if (_tinted) _tinted->stateTint = Color::white();
  _tinted = nullptr;
  if (!pressed) return;
  if (Graphic* picture = Picture()) {
    picture->stateTint = pressedColor;
    _tinted = picture;
  }
}

}  // namespace Engine
