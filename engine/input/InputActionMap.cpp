/*
 * Connects a set of actions to the input system of the world. Enabling registers the map there and
 * keeps a weak handle; disabling, by call or by destruction, unregisters through that handle. If
 * the system dies first it calls Detached instead, so neither side goes on using a pointer to the
 * other.
 */
#include "engine/input/InputActionMap.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Debug.h"

namespace Engine {

InputActionMap::InputActionMap(std::string name) : _name(std::move(name)) {}

InputActionMap::~InputActionMap() { Disable(); }

InputAction* InputActionMap::AddAction(const std::string& actionName, InputActionType type,
                                       const std::string& expectedControlType) {
  if (FindAction(actionName)) {
    Debug::LogWarning("Input action " + actionName + " already exists in map " + _name);
    return nullptr;
  }
  _actions.push_back(std::make_unique<InputAction>(actionName, type, expectedControlType, this));
  return _actions.back().get();
}

InputAction* InputActionMap::FindAction(const std::string& actionName) const {
  for (const auto& a : _actions)
    if (a->name() == actionName) return a.get();
  return nullptr;
}

std::vector<InputAction*> InputActionMap::actions() const {
  std::vector<InputAction*> out;
  for (const auto& a : _actions) out.push_back(a.get());
  return out;
}

void InputActionMap::Enable() {
  if (_enabled) return;
  World* world = World::TryCurrent();
  if (!world) {
    Debug::LogWarning("Input action map " + _name + " cannot be enabled without a world");
    return;
  }
  InputSystem& system = world->Service<InputSystem>();
  _system = system.Register(this);
  _enabled = true;
}

void InputActionMap::Disable() {
  if (!_enabled) return;
  _enabled = false;
  // The handle locks only while the system is alive, so a late Disable skips the unregister.
  if (auto s = _system.lock()) (*s)->Unregister(this);
  _system.reset();
  for (auto& a : _actions) a->Reset();
}

// Called from the system's destructor while it loops over its maps; calling Unregister here would
// erase from that list mid-loop.
void InputActionMap::Detached() {
  _enabled = false;
  _system.reset();
  for (auto& a : _actions) a->Reset();
}

}  // namespace Engine
