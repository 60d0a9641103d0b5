#pragma once
// The base of the widgets a player operates (buttons, toggles, sliders): an interactable flag
// that the canvas groups above can take away.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {

class Graphic;

class Selectable : public Component {
 public:
  // Whether the widget reacts to the pointer.
  bool interactable = true;
  // The picture that shows the widget (optional; a backend may tint it).
  Ref<Graphic> targetGraphic;

  // True when interactable, active and enabled, and no canvas group above forbids it.
  bool IsInteractable() const;
};

}  // namespace Engine
