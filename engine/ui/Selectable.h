#pragma once
// The base of the widgets a player operates (buttons, toggles, sliders): an interactable flag
// that the canvas groups above can take away, and a pressed look. From the press until the
// release (or until a drag takes the pointer over) the widget's picture is tinted with
// pressedColor, so a tap shows on the frame it lands. The tint is the picture's stateTint, apart
// from its colour, which game code keeps setting as it likes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventInterfaces.h"

namespace Engine {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  // Whether the widget reacts to the pointer.
  bool interactable = true;
  // The picture that shows the widget; without one, the graphic on the widget's own object.
  Ref<Graphic> targetGraphic;
  // The tint of the picture while the widget is held down.
  Color pressedColor = {0.78f, 0.78f, 0.78f, 1};

  // True when interactable, active and enabled, and no canvas group above forbids it.
  bool IsInteractable() const;
  // True from a press on the widget until its release.
  bool IsPressed() const { return _isPressed; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnDisable() override;

 private:
  void SetPressed(bool pressed);
  // targetGraphic, or the graphic on this object.
  Graphic* Picture() const;

  bool _isPressed = false;
  // The picture the tint went on, so that the release takes it off the same one.
  Ref<Graphic> _tinted;
};

}  // namespace Engine
