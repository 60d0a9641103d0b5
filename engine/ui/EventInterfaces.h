#pragma once
// Pointer events of the UI and the interfaces components implement to receive them. The event
// system sends an event to the nearest object, from the topmost hit element up through its
// parents, that has an active, enabled component implementing the interface, and there to every
// such component of that object in the order they were added.
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {

class GameObject;

// What a pointer event tells its handler.
struct PointerEventData {
  // The mouse buttons (touches and pens count as Left).
  enum class InputButton { Left, Right, Middle };

  // Where the pointer is, in screen pixels (origin lower-left, y up).
  Vector2 position;
  // Movement since the previous event of this pointer.
  Vector2 delta;
  // Where the press began.
  Vector2 pressPosition;
  InputButton button = InputButton::Left;
  // -1 for the mouse, 0 for the primary touch, 1 for a pen; tests pick any.
  int pointerId = 0;
  // Clicks in a quick series on the same element (2 for a double click).
  int clickCount = 0;
  // Seconds of the last press (on the clock the pointer events carry).
  double clickTime = 0;
  // True between begin drag and end drag.
  bool dragging = false;
  // True until a drag begins: releasing then clicks.
  bool eligibleForClick = false;
  // The element under the pointer (the topmost hit), the object that received the press, and the
  // object that receives the drag.
  Ref<GameObject> pointerCurrentRaycast;
  Ref<GameObject> pointerPress;
  Ref<GameObject> pointerDrag;
};

// Receives a press on the element.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

// Receives the release of a press that went to this element.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

// Receives a press and release on the element without a drag in between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

// Learns at the press that a drag may follow (a scroll view stops its inertia).
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

// Receives the start of a drag, once the pointer has moved past the drag threshold.
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

// Receives each move of a drag. Implementing it is what makes an element a drag target.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

// Receives the end of a drag (the release).
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine
