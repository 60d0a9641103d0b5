#pragma once
// Delivers pointer events to UI elements (World::Service<EventSystem>()).
//
// Each pointer's state comes in through ProcessPointer (position, pressed, time). The event
// system listens to the input system of its world by itself: a "UI" action map with a press and
// a position action per pointing device (mouse = pointer -1, primary touch = 0, pen = 1), so
// pointer events queued with InputSystem::QueuePointerDown/Move/Up reach the UI in the Input
// phase of the next frame, in order, with their timestamps. They reach it after every other
// action map has heard the whole frame's input (the input system's afterActions), whatever order
// the maps were enabled in: a game that ends its own touch handling on a release has done so
// before that release clicks a button. Tests may call ProcessPointer directly.
//
// Hits: the topmost element under the pointer wins, that is the last drawn (canvas stacking, then
// sibling order) active graphic with raycastTarget whose canvas groups block raycasts and whose
// masks do not clip the point away. Only it and its parents are offered the event, so a popup's
// background catches presses meant for whatever lies under it.
//
// A press goes to the nearest IPointerDownHandler (or, with none, IPointerClickHandler) above the
// hit; the drag target is the nearest IDragHandler above the hit (a drag on a button inside a
// scroll view moves the scroll view). Once the pointer is pixelDragThreshold away from the press,
// the drag target gets OnBeginDrag and OnDrag, then OnDrag at each move and OnEndDrag at the
// release; a press whose drag began does not click, and its press target gets OnPointerUp when
// the drag begins. A release over the press target clicks it.
#include <map>
#include <memory>
#include <vector>

#include "engine/event/Event.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventInterfaces.h"

namespace Engine {

class GameObject;
class InputActionMap;
class World;

class EventSystem {
 public:
  explicit EventSystem(World& world);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The event system of the current world.
  static EventSystem& Current();

  // Distance in pixels from the press at which a drag begins.
  float pixelDragThreshold = 10;
  // Longest time in seconds between the presses of a click series.
  double multiClickTime = 0.3;

  // Feeds the state of one pointer: where it is, whether it is down, and when (seconds).
  void ProcessPointer(int pointerId, Vector2 position, bool pressed, double time);
  // The same for pointer 0 (the primary touch).
  void ProcessPointer(Vector2 position, bool pressed, double time) { ProcessPointer(0, position, pressed, time); }

  // Every element that catches a hit at a screen point, topmost first.
  std::vector<GameObject*> RaycastAll(Vector2 screen);
  // The topmost element at a screen point, or nullptr.
  GameObject* RaycastTopmost(Vector2 screen);
  // True when a UI element catches hits at a screen point (world input ignores such presses).
  bool IsPointerOverUI(Vector2 screen) { return RaycastTopmost(screen) != nullptr; }
  // True when the pointer's last position is over a UI element.
  bool IsPointerOverGameObject(int pointerId);
  // The pointer's event data, or nullptr before its first event.
  const PointerEventData* PointerData(int pointerId) const;

 private:
  struct PointerState {
    PointerEventData data;
    bool pressed = false;
    bool known = false;
  };
  void Move(PointerState& p);
  void Press(PointerState& p, GameObject* hit, double time);
  void Release(PointerState& p, GameObject* hit);
  // One pointer state as the input told it, waiting for the UI's turn in the frame.
  struct Sample {
    int pointerId;
    Vector2 position;
    bool pressed;
    double time;
  };
  void ConnectInput();
  // Records what the input says of a pointer: position (or, without one, the last heard) and press.
  void Hear(int pointerId, const Vector2* position, bool pressed, double time);
  void WorkOffSamples();

  World& _world;
  std::map<int, PointerState> _pointers;
  std::unique_ptr<InputActionMap> _map;
  // The pointers as the input left them (ahead of _pointers until the samples are worked off).
  std::map<int, Sample> _heard;
  std::vector<Sample> _samples;
  Subscription _afterActions;
  std::map<int, Ref<GameObject>> _lastClickTarget;
};

}  // namespace Engine
