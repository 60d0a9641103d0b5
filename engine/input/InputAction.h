#pragma once
// One input action: a named thing the player does (press the pointer, move it), fed by the
// controls of its bindings, telling started, performed and canceled with the times of the input.
//
// How each kind reacts to its controls:
//   Button (or any action with the "Press" interaction): started and performed when the first
//     bound control is pressed, canceled when the last pressed one is released.
//   PassThrough: performed at every change of a bound control, with that control's value.
//   Value: started and performed when a control leaves its resting value, performed at each
//     change, canceled when it comes back to rest.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/event/Event.h"
#include "engine/math/Vector.h"

namespace Engine {

class InputActionMap;

// The kinds of action.
enum class InputActionType { Value, Button, PassThrough };

// Where an action is in its cycle.
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// Ties a control path ("<Mouse>/press") to an action.
struct InputBinding {
  std::string path;          // the control, e.g. "<Touchscreen>/primaryTouch/position"
  std::string interactions;  // "" or "Press"
  std::string groups;        // the control schemes it belongs to, ';'-separated
};

class InputAction {
 public:
  // What a callback learns about the input that raised it.
  struct CallbackContext {
    const InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Waiting;
    // Seconds at which the input happened.
    double time = 0;
    // Seconds at which the interaction began (the press, for a release).
    double startTime = 0;
    // Path of the control that caused it.
    std::string control;
    float floatValue = 0;
    Vector2 vectorValue;

    // The value at the time of the callback (float, bool or Vector2).
    template <class T>
    T ReadValue() const;
    // True when the control's value counts as pressed.
    bool ReadValueAsButton() const { return floatValue >= 0.5f; }
    // Seconds from startTime to time.
    double duration() const { return time - startTime; }
  };

  InputAction(std::string name, InputActionType type, std::string expectedControlType, InputActionMap* map);
  InputAction(const InputAction&) = delete;
  InputAction& operator=(const InputAction&) = delete;

  // The action's name within its map.
  const std::string& name() const { return _name; }
  InputActionType type() const { return _type; }
  // The kind of control the action expects ("Button", "Vector2").
  const std::string& expectedControlType() const { return _expectedControlType; }
  // The map the action belongs to.
  InputActionMap& actionMap() const { return *_map; }
  const std::vector<InputBinding>& bindings() const { return _bindings; }
  // Adds a binding to a control path.
  void AddBinding(std::string path, std::string interactions = "", std::string groups = "");
  // True while its map is enabled.
  bool enabled() const;
  InputActionPhase phase() const;
  // True while a Button or press action is held.
  bool IsPressed() const { return !_pressed.empty(); }
  // The current value (float, bool or Vector2); the resting value while disabled.
  template <class T>
  T ReadValue() const;

  // The interaction began (a press).
  Engine::Event<const CallbackContext&> started;
  // The action happened (a press, or a pass-through value).
  Engine::Event<const CallbackContext&> performed;
  // The interaction ended (the release).
  Engine::Event<const CallbackContext&> canceled;

 private:
  friend class InputActionMap;
  friend class InputSystem;
  struct Notice {
    InputActionPhase phase;
    CallbackContext context;
  };
  // Takes a new value of a bound control and says what to tell the listeners.
  std::vector<Notice> OnControl(const std::string& control, float floatValue, Vector2 vectorValue, double time,
                                bool pressInteraction);
  // Forgets held controls and values (the map was disabled).
  void Reset();
  void Raise(const Notice& notice) const;
  CallbackContext Context(InputActionPhase phase, const std::string& control, double time) const;

  std::string _name;
  InputActionType _type;
  std::string _expectedControlType;
  InputActionMap* _map;
  std::vector<InputBinding> _bindings;
  std::vector<std::string> _pressed;  // controls held down
  InputActionPhase _phase = InputActionPhase::Waiting;
  double _startTime = 0;
  float _floatValue = 0;
  Vector2 _vectorValue;
};

template <class T>
T InputAction::CallbackContext::ReadValue() const {
  if constexpr (std::is_same_v<T, Vector2>) return vectorValue;
  else if constexpr (std::is_same_v<T, bool>) return ReadValueAsButton();
  else {
    static_assert(std::is_same_v<T, float>, "input values are float, bool or Vector2");
    return floatValue;
  }
}

template <class T>
T InputAction::ReadValue() const {
  if (!enabled()) return T{};
  if constexpr (std::is_same_v<T, Vector2>) return _vectorValue;
  else if constexpr (std::is_same_v<T, bool>) return _floatValue >= 0.5f;
  else {
    static_assert(std::is_same_v<T, float>, "input values are float, bool or Vector2");
    return _floatValue;
  }
}

}  // namespace Engine
