/*
 * Loads the named input actions, checks that the pointer can work with them, and falls back to a
 * JSON text compiled into the program. The check covers presence and bindings, not which device or
 * control a binding names.
 */
#include "Scripts/InputSystem/BuiltInInputActions.h"

#include "engine/input/InputActionMap.h"
#include "engine/log/Debug.h"

namespace MF {

namespace {

// The map and action names here must match the strings that Usable and PlayerController look up.
// Mouse and touch presses feed both PointerDown and Contact, so one press raises the board's input
// and the menus' contact events.
constexpr const char* BuiltInActions = R"({
  "name": "InputActions",
  "maps": [{
    "name": "Player",
    "actions": [
      { "name": "PointerDown", "type": "Button", "expectedControlType": "Button" },
      { "name": "PointerPosition", "type": "PassThrough", "expectedControlType": "Vector2" },
      { "name": "Contact", "type": "PassThrough", "expectedControlType": "Button" },
      { "name": "Press", "type": "Button", "expectedControlType": "Button" }
    ],
    "bindings": [
      { "path": "<Mouse>/press", "action": "PointerDown", "groups": "Mouse" },
      { "path": "<Touchscreen>/primaryTouch/press", "action": "PointerDown", "groups": "Touch" },
      { "path": "<Pen>/press", "action": "PointerDown", "groups": "Pen" },
      { "path": "<Mouse>/position", "action": "PointerPosition", "groups": "Mouse" },
      { "path": "<Touchscreen>/primaryTouch/position", "action": "PointerPosition", "groups": "Touch" },
      { "path": "<Pen>/position", "action": "PointerPosition", "groups": "Pen" },
      { "path": "<Touchscreen>/primaryTouch/press", "action": "Contact", "interactions": "Press", "groups": "Touch" },
      { "path": "<Mouse>/press", "action": "Contact", "interactions": "Press", "groups": "Mouse" },
      { "path": "<Mouse>/press", "action": "Press", "groups": "Mouse" }
    ]
  }],
  "controlSchemes": [
    { "name": "Mouse", "bindingGroup": "Mouse" },
    { "name": "Touch", "bindingGroup": "Touch" },
    { "name": "Pen", "bindingGroup": "Pen" }
  ]
})";

// The actions the pointer input reads, each with at least one binding.
bool Usable(const Engine::InputActionAsset* asset) {
  // A null asset takes the same route as an asset without the map, so the caller needs no check of
  // its own.
  Engine::InputActionMap* map = asset ? asset->FindActionMap("Player") : nullptr;
  if (!map) return false;
  // Press is not in this list, so an asset without it is still accepted.
  for (const char* name : {"PointerDown", "PointerPosition", "Contact"}) {
    Engine::InputAction* action = map->FindAction(name);
    // An action without bindings could never fire, so it counts as missing.
    if (!action || action->bindings().empty()) return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<Engine::InputActionAsset> LoadInputActionsOrBuiltIn(const std::string& name) {
  auto asset = Engine::InputActionAsset::Load(name);
  if (Usable(asset.get())) return asset;
  Engine::Debug::LogWarning("The input actions Input/" + name +
                            ".json cannot be used; the built-in pointer bindings are used instead");
  // This result does not pass through Usable, so an edit to the built-in text has to keep the
  // three checked actions bound.
  return Engine::InputActionAsset::FromJson(BuiltInActions);
}

}  // namespace MF
