/*
 * Decides whether a widget responds, asking the canvas groups afresh on each call.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace Engine {

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::EffectiveState(transform()).interactable;
}

}  // namespace Engine
