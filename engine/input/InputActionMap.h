#pragma once
// A named set of input actions switched on and off together. An enabled map hears the input of
// the world that was current when it was enabled; a disabled map delivers nothing and forgets
// what was held, so a press that began while it was off is not finished after it comes back on.
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputAction.h"

namespace Engine {

class InputSystem;

class InputActionMap {
 public:
  explicit InputActionMap(std::string name);
  ~InputActionMap();
  InputActionMap(const InputActionMap&) = delete;
  InputActionMap& operator=(const InputActionMap&) = delete;

  // The map's name ("Player").
  const std::string& name() const { return _name; }
  // Adds an action; names are unique within the map (a second one with the same name is refused).
  InputAction* AddAction(const std::string& actionName, InputActionType type,
                         const std::string& expectedControlType = "");
  // The action with this name, or nullptr.
  InputAction* FindAction(const std::string& actionName) const;
  // Every action in the order added.
  std::vector<InputAction*> actions() const;

  // Starts listening to the current world's input.
  void Enable();
  // Stops listening; held actions are forgotten without a callback.
  void Disable();
  // True while enabled.
  bool enabled() const { return _enabled; }

 private:
  friend class InputSystem;
  void Detached();  // the input system went away

  std::string _name;
  std::vector<std::unique_ptr<InputAction>> _actions;
  bool _enabled = false;
  std::weak_ptr<InputSystem*> _system;
};

}  // namespace Engine
