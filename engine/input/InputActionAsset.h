#pragma once
// A set of action maps and control schemes, written by hand in code or read from JSON:
//
//   { "name": "InputActions",
//     "maps": [ { "name": "Player",
//                 "actions": [ { "name": "PointerDown", "type": "Button", "expectedControlType": "Button" } ],
//                 "bindings": [ { "path": "<Mouse>/press", "action": "PointerDown",
//                                 "interactions": "", "groups": "Mouse" } ] } ],
//     "controlSchemes": [ { "name": "Mouse", "bindingGroup": "Mouse" } ] }
//
// "type" is "Button", "Value" or "PassThrough"; "expectedControlType", "interactions" and
// "groups" are optional. The only interaction known is "Press".
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputActionMap.h"

namespace Engine {

// A named group of bindings (the player's device kind).
struct InputControlScheme {
  std::string name;
  std::string bindingGroup;
};

class InputActionAsset {
 public:
  explicit InputActionAsset(std::string name) : _name(std::move(name)) {}

  // Reads an asset from JSON; nothing (and an error on the log) when it is malformed.
  static std::unique_ptr<InputActionAsset> FromJson(const std::string& text);
  // Reads content/Input/<name>.json; nothing when it is missing or malformed.
  static std::unique_ptr<InputActionAsset> Load(const std::string& name);

  const std::string& name() const { return _name; }
  // Adds an empty map; nullptr (and a warning) when one has that name.
  InputActionMap* AddMap(const std::string& mapName);
  // The map with this name, or nullptr.
  InputActionMap* FindActionMap(const std::string& mapName) const;
  // Every map in the order added.
  std::vector<InputActionMap*> actionMaps() const;
  // Adds a control scheme.
  void AddControlScheme(InputControlScheme scheme) { _schemes.push_back(std::move(scheme)); }
  const std::vector<InputControlScheme>& controlSchemes() const { return _schemes; }

  // Enables every map.
  void Enable();
  // Disables every map.
  void Disable();

 private:
  std::string _name;
  std::vector<std::unique_ptr<InputActionMap>> _maps;
  std::vector<InputControlScheme> _schemes;
};

}  // namespace Engine
