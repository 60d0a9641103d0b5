/*
 * Collects pointer events and, at each Update, turns them into values on control paths that drive
 * the actions of registered maps. The Queue calls only store; Update drains the queue through
 * Process, which tracks each device's position and pressed state and calls Send for the controls
 * affected. Send matches the path against bindings and raises the resulting notices. Callbacks may
 * change maps, bindings and the queue meanwhile, so the loops work on copies and recheck maps with
 * IsLive.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/InputActionMap.h"
#include "engine/log/Debug.h"

namespace Engine {

InputSystem::InputSystem(World& world) : _world(world), _self(std::make_shared<InputSystem*>(this)) {
  _hook = _world.AddFrameHook(FramePhase::Input, [this] { Update(); });
}

InputSystem::~InputSystem() {
  // The hook captures this, so it must not outlive the object.
  _world.RemoveFrameHook(_hook);
  for (auto* m : _maps) m->Detached();
}

InputSystem& InputSystem::Current() { return World::Current().Service<InputSystem>(); }

std::string InputSystem::PressPath(PointerDevice device) {
  switch (device) {
    case PointerDevice::Mouse: return "<Mouse>/press";
    case PointerDevice::Touchscreen: return "<Touchscreen>/primaryTouch/press";
    case PointerDevice::Pen: return "<Pen>/press";
  }
  return {};
}

std::string InputSystem::PositionPath(PointerDevice device) {
  switch (device) {
    case PointerDevice::Mouse: return "<Mouse>/position";
    case PointerDevice::Touchscreen: return "<Touchscreen>/primaryTouch/position";
    case PointerDevice::Pen: return "<Pen>/position";
  }
  return {};
}

void InputSystem::QueuePointerDown(PointerDevice device, Vector2 position, double time) {
  _queue.push_back({Kind::Down, device, position, time});
}

void InputSystem::QueuePointerMove(PointerDevice device, Vector2 position, double time) {
  _queue.push_back({Kind::Move, device, position, time});
}

void InputSystem::QueuePointerUp(PointerDevice device, Vector2 position, double time) {
  _queue.push_back({Kind::Up, device, position, time});
}

void InputSystem::Update() {
  // Emptying the queue first keeps the loop valid when a callback queues more events.
  auto events = std::exchange(_queue, {});
  for (const auto& e : events) Process(e);
  afterActions.Invoke();
}

void InputSystem::Process(const Pending& e) {
  DeviceState& d = _devices[Index(e.device)];
  // A press or release always restates where it happened; a move counts only when it moves.
  if (e.kind != Kind::Move || d.position != e.position) {
    d.position = e.position;
    Send(PositionPath(e.device), 0, e.position, e.time);
  }
  // A second Down while pressed, or an Up with no press, sends only the position. The flag changes
  // before Send, so a callback that asks IsPressed sees the new state.
  if (e.kind == Kind::Down && !d.pressed) {
    d.pressed = true;
    Send(PressPath(e.device), 1, e.position, e.time);
  } else if (e.kind == Kind::Up && d.pressed) {
    d.pressed = false;
    Send(PressPath(e.device), 0, e.position, e.time);
  }
}

void InputSystem::Send(const std::string& control, float floatValue, Vector2 vectorValue, double time) {
  const bool isPress = control.ends_with("/press");
  const auto maps = _maps;  // a callback may enable or disable maps
  for (InputActionMap* map : maps) {
    if (!IsLive(map)) continue;
    for (InputAction* action : map->actions()) {
      const auto bindings = action->bindings();  // a callback may add bindings
      for (const auto& b : bindings) {
        if (b.path != control) continue;
        // A press control gives a button value; a position control gives the vector.
        const float f = isPress ? floatValue : 0.0f;
        // A press carries no vector of its own, so the action is handed back the one it already
        // stores instead of a screen position it did not ask for.
        const Vector2 v = isPress ? action->_vectorValue : vectorValue;
        const bool press = b.interactions == "Press";
        for (const auto& n : action->OnControl(control, f, v, time, press)) {
          // If the started callback of a press disables the map, the performed notice after it is
          // dropped. The check comes before action is used, since the action may be gone along
          // with its map.
          if (!IsLive(map)) break;  // disabled or gone in an earlier callback
          try {
            action->Raise(n);
          } catch (const std::exception& ex) {
            Debug::LogException(ex);
          }
        }
        if (!IsLive(map)) break;
      }
      if (!IsLive(map)) break;
    }
  }
}

std::weak_ptr<InputSystem*> InputSystem::Register(InputActionMap* map) {
  if (std::find(_maps.begin(), _maps.end(), map) == _maps.end()) _maps.push_back(map);
  return _self;
}

void InputSystem::Unregister(InputActionMap* map) { std::erase(_maps, map); }

// Compares addresses without dereferencing, so it can be asked about a map that no longer exists.
bool InputSystem::IsLive(const InputActionMap* map) const {
  return std::find(_maps.begin(), _maps.end(), map) != _maps.end();
}

}  // namespace Engine
