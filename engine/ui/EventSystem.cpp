/*
 * Turns pointer samples into calls on UI handlers. The input actions call Hear, which queues a
 * full sample per report; WorkOffSamples later replays them in order through ProcessPointer, which
 * hit-tests the position and compares it with the pointer's stored state to choose between Move,
 * Press and Release. Those three share one PointerEventData per pointer id, so the targets, press
 * position and click eligibility that Press stores there steer the later calls. Handlers are
 * looked up afresh for each event, since an earlier one may have destroyed or disabled objects.
 */
#include "engine/ui/EventSystem.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine {

namespace {

// The handlers of interface I on one object (active and enabled ones only).
template <class I>
std::vector<I*> HandlersOn(GameObject* go) {
  std::vector<I*> out;
  if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return out;
  // The interfaces do not derive from Component, so dynamic_cast has to cross over from the
  // component to the interface; null means it is not implemented.
  for (const auto& c : go->components())
    if (auto* h = dynamic_cast<I*>(c.get()); h && !c->IsDestroyed() && c->isActiveAndEnabled()) out.push_back(h);
  return out;
}

// The nearest object from start up that handles I.
template <class I>
GameObject* GetEventHandler(GameObject* start) {
  // Begins with the object itself. An object whose handlers are all disabled is passed over, and
  // the search goes on to its parent.
  for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent())
    if (!HandlersOn<I>(t->gameObject()).empty()) return t->gameObject();
  return nullptr;
}

// Calls every handler of I on target; false when there is none.
template <class I, class F>
bool Execute(GameObject* target, F&& call) {
  const auto handlers = HandlersOn<I>(target);
  for (I* h : handlers) {
    // An earlier handler may have destroyed the object or switched this one off.
    if (auto* c = dynamic_cast<Component*>(h); c && (c->IsDestroyed() || !c->isActiveAndEnabled())) continue;
    // A handler that throws a std::exception is logged and the remaining ones still run.
    try {
      call(h);
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
  return !handlers.empty();
}

}  // namespace

EventSystem::EventSystem(World& world) : _world(world) { ConnectInput(); }

EventSystem::~EventSystem() = default;

EventSystem& EventSystem::Current() { return World::Current().Service<EventSystem>(); }

void EventSystem::ConnectInput() {
  // Maps listen to the current world; a service made for another world is fed by hand.
  if (World::TryCurrent() != &_world) return;
  _map = std::make_unique<InputActionMap>("UI");
  struct Device {
    PointerDevice device;
    int id;
    const char* name;
  };
  for (const Device d : {Device{PointerDevice::Mouse, -1, "Mouse"}, Device{PointerDevice::Touchscreen, 0, "Touch"},
                         Device{PointerDevice::Pen, 1, "Pen"}}) {
    InputAction* point = _map->AddAction(std::string(d.name) + "Point", InputActionType::PassThrough, "Vector2");
    InputAction* press = _map->AddAction(std::string(d.name) + "Press", InputActionType::Button, "Button");
    point->AddBinding(InputSystem::PositionPath(d.device));
    press->AddBinding(InputSystem::PressPath(d.device));
    const int id = d.id;
    point->performed.Add(this, [this, id](const InputAction::CallbackContext& ctx) {
      // A move says nothing of the press, so the last state heard is repeated; a pointer not heard
      // before counts as up.
      const auto it = _heard.find(id);
      Hear(id, &ctx.vectorValue, it != _heard.end() && it->second.pressed, ctx.time);
    });
    press->started.Add(this,
                       [this, id](const InputAction::CallbackContext& ctx) { Hear(id, nullptr, true, ctx.time); });
    press->canceled.Add(this,
                        [this, id](const InputAction::CallbackContext& ctx) { Hear(id, nullptr, false, ctx.time); });
  }
  _map->Enable();
  _afterActions = _world.Service<InputSystem>().afterActions.Subscribe([this] { WorkOffSamples(); });
}

void EventSystem::Hear(int pointerId, const Vector2* position, bool pressed, double time) {
  // Merges the report into the pointer's running state and queues a copy of the whole. A move to
  // (5, 5) followed by a press thus queues (5, 5) up and then (5, 5) down, two samples in their
  // order.
  Sample& heard = _heard[pointerId];
  heard.pointerId = pointerId;
  if (position) heard.position = *position;
  heard.pressed = pressed;
  heard.time = time;
  _samples.push_back(heard);
}

void EventSystem::WorkOffSamples() {
  // A handler may feed input of its own; that waits for the next turn.
  const auto samples = std::exchange(_samples, {});
  for (const Sample& s : samples) ProcessPointer(s.pointerId, s.position, s.pressed, s.time);
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screen) {
  UISystem& ui = _world.Service<UISystem>();
  // The rects tested below depend on the layout, so it is brought up to date first.
  ui.Refresh();
  const auto entries = ui.CollectGraphics();
  std::vector<GameObject*> out;
  // Entries come in draw order, so walking them backwards puts the topmost first.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    const Graphic* g = it->graphic;
    if (!g || !g->raycastTarget || !it->blocksRaycasts) continue;
    if (it->clipped && !it->clipRect.Contains(screen)) continue;
    const RectTransform* rt = g->rectTransform();
    if (rt && rt->ContainsWorldPoint(it->canvas->ScreenToWorldPoint(screen))) out.push_back(g->gameObject());
  }
  return out;
}

GameObject* EventSystem::RaycastTopmost(Vector2 screen) {
  const auto hits = RaycastAll(screen);
  return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
  const auto it = _pointers.find(pointerId);
  // Casts again at the stored position instead of reading pointerCurrentRaycast, so elements that
  // moved or appeared since the last event count.
  return it != _pointers.end() && RaycastTopmost(it->second.data.position) != nullptr;
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
  const auto it = _pointers.find(pointerId);
  return it == _pointers.end() ? nullptr : &it->second.data;
}

void EventSystem::ProcessPointer(int pointerId, Vector2 position, bool pressed, double time) {
  // A std::map keeps this reference valid even if a handler feeds in a new pointer and so adds an
  // entry.
  PointerState& p = _pointers[pointerId];
  PointerEventData& d = p.data;
  d.pointerId = pointerId;
  // The first sample has no earlier position to subtract, so its delta is zero and not a jump.
  d.delta = p.known ? position - d.position : Vector2{};
  d.position = position;
  p.known = true;
  GameObject* hit = RaycastTopmost(position);
  d.pointerCurrentRaycast = hit;

  // Movement comes before a change of the press, so a release at a new place first drags there.
  // Pressed at (0, 0) and released at (12, 0) with threshold 10, a draggable element gets its
  // whole drag and no click.
  if (p.pressed && d.delta != Vector2{}) Move(p);
  if (pressed && !p.pressed) {
    p.pressed = true;
    Press(p, hit, time);
  } else if (!pressed && p.pressed) {
    p.pressed = false;
    Release(p, RaycastTopmost(position));  // a drag handler may have moved things
  }
}

void EventSystem::Press(PointerState& p, GameObject* hit, double time) {
  PointerEventData& d = p.data;
  d.delta = {};
  d.pressPosition = d.position;
  d.eligibleForClick = true;
  d.dragging = false;

  GameObject* press = GetEventHandler<IPointerDownHandler>(hit);
  if (!press) press = GetEventHandler<IPointerClickHandler>(hit);
  Ref<GameObject>& last = _lastClickTarget[d.pointerId];
  // Each press is measured from the one before, so clickTime may only be overwritten after this
  // test. With a limit of 0.3, presses on one target at 0, 0.2 and 0.4 seconds count 1, 2 and 3.
  // The target is kept in _lastClickTarget because Release clears pointerPress.
  if (press && last.get() == press && time - d.clickTime < multiClickTime) ++d.clickCount;
  else d.clickCount = 1;
  d.clickTime = time;
  last = press;

  // Both targets are stored before a handler runs, so a handler that rearranges the hierarchy does
  // not redirect this press.
  d.pointerPress = press;
  d.pointerDrag = GetEventHandler<IDragHandler>(hit);
  if (press) Execute<IPointerDownHandler>(press, [&](IPointerDownHandler* h) { h->OnPointerDown(d); });
  if (GameObject* drag = d.pointerDrag.get())
    Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler* h) { h->OnInitializePotentialDrag(d); });
}

void EventSystem::Move(PointerState& p) {
  PointerEventData& d = p.data;
  GameObject* drag = d.pointerDrag.get();
  if (!drag) return;
  if (!d.dragging) {
    const float threshold = pixelDragThreshold;
    // Compares squares, which needs no root: with threshold 10, an offset of (6, 8) gives 100 and
    // already starts the drag.
    if ((d.position - d.pressPosition).sqrMagnitude() < threshold * threshold) return;
    d.dragging = true;
    d.eligibleForClick = false;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler* h) { h->OnBeginDrag(d); });
    // A press target other than the drag target is let go here. If they are the same object, it
    // keeps pointerPress and gets its OnPointerUp in Release.
    if (GameObject* press = d.pointerPress.get(); press && press != drag)
      Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(d); });
    if (d.pointerPress.get() != drag) d.pointerPress = nullptr;
  }
  // Also runs for the sample that began the drag, right after OnBeginDrag; the target is read
  // again because a handler can change the event data.
  if (GameObject* target = d.pointerDrag.get()) Execute<IDragHandler>(target, [&](IDragHandler* h) { h->OnDrag(d); });
}

void EventSystem::Release(PointerState& p, GameObject* hit) {
  PointerEventData& d = p.data;
  d.pointerCurrentRaycast = hit;
  if (GameObject* press = d.pointerPress.get()) {
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(d); });
    // Clicks only if the nearest click handler over the release point is the press target itself,
    // so sliding off before letting go gives no click.
    if (d.eligibleForClick && GetEventHandler<IPointerClickHandler>(hit) == press)
      Execute<IPointerClickHandler>(press, [&](IPointerClickHandler* h) { h->OnPointerClick(d); });
  }
  if (GameObject* drag = d.pointerDrag.get(); drag && d.dragging)
    Execute<IEndDragHandler>(drag, [&](IEndDragHandler* h) { h->OnEndDrag(d); });
  // Cleared only after the up, click and end drag handlers, which can still read these fields.
  d.dragging = false;
  d.eligibleForClick = false;
  d.pointerPress = nullptr;
  d.pointerDrag = nullptr;
}

}  // namespace Engine
