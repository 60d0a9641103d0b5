/*
 * Turns control values into started, performed and canceled notices. OnControl updates the
 * action's value, phase and start time and returns the notices without calling a listener; Raise
 * then passes each one to the matching event. Every notice holds its own copy of the context, so
 * it keeps the values of its input when the action changes later.
 */
#include "engine/input/InputAction.h"

#include <algorithm>

#include "engine/input/InputActionMap.h"
#include "engine/log/Debug.h"

namespace Engine {

InputAction::InputAction(std::string name, InputActionType type, std::string expectedControlType, InputActionMap* map)
    : _name(std::move(name)), _type(type), _expectedControlType(std::move(expectedControlType)), _map(map) {}

void InputAction::AddBinding(std::string path, std::string interactions, std::string groups) {
  _bindings.push_back({std::move(path), std::move(interactions), std::move(groups)});
}

bool InputAction::enabled() const { return _map->enabled(); }

// Disabled is derived from the map; _phase only keeps the place within the cycle.
InputActionPhase InputAction::phase() const { return enabled() ? _phase : InputActionPhase::Disabled; }

InputAction::CallbackContext InputAction::Context(InputActionPhase phase, const std::string& control,
                                                  double time) const {
  CallbackContext c;
  c.action = this;
  c.phase = phase;
  c.time = time;
  c.startTime = _startTime;  // the press for a button's release; the input itself for a pass-through
  c.control = control;
  c.floatValue = _floatValue;
  c.vectorValue = _vectorValue;
  return c;
}

std::vector<InputAction::Notice> InputAction::OnControl(const std::string& control, float floatValue,
                                                        Vector2 vectorValue, double time, bool pressInteraction) {
  std::vector<Notice> out;
  _floatValue = floatValue;
  _vectorValue = vectorValue;
  if (_type == InputActionType::Button || pressInteraction) {
    // The same threshold as ReadValueAsButton, so an analog control at 0.5 counts as pressed.
    const bool down = floatValue >= 0.5f;
    const bool held = std::find(_pressed.begin(), _pressed.end(), control) != _pressed.end();
    if (down && !held) _pressed.push_back(control);
    if (!down && held) std::erase(_pressed, control);
    // With A and B bound, pressing A starts the action and pressing B adds nothing. Releasing A
    // sends 0, but the value stays 1 because B is held. Releasing B cancels, with the start time
    // of A's press.
    _floatValue = _pressed.empty() ? floatValue : 1.0f;  // held while any bound control is
    if (down && !held && _pressed.size() == 1) {
      _startTime = time;
      _phase = InputActionPhase::Started;
      out.push_back({InputActionPhase::Started, Context(InputActionPhase::Started, control, time)});
      // Listeners hear of this after the method returns, so phase() already reads Performed in a
      // started callback; context.phase tells the two apart.
      _phase = InputActionPhase::Performed;
      out.push_back({InputActionPhase::Performed, Context(InputActionPhase::Performed, control, time)});
    } else if (!down && held && _pressed.empty()) {
      out.push_back({InputActionPhase::Canceled, Context(InputActionPhase::Canceled, control, time)});
      _phase = InputActionPhase::Waiting;
    }
    return out;
  }
  if (_type == InputActionType::PassThrough) {
    // Start equals the input's own time, so duration() is 0. The phase is left alone.
    _startTime = time;
    out.push_back({InputActionPhase::Performed, Context(InputActionPhase::Performed, control, time)});
    return out;
  }
  // Value: actuated while away from rest.
  const bool actuated = floatValue != 0 || vectorValue != Vector2{};
  // For example, moving from (0,0) to (1,0) gives started and performed, then (0.5,0) gives
  // performed, and (0,0) gives canceled. The test is exact, with no dead zone, and a resting value
  // while already waiting gives nothing.
  if (actuated && _phase == InputActionPhase::Waiting) {
    _startTime = time;
    _phase = InputActionPhase::Started;
    out.push_back({InputActionPhase::Started, Context(InputActionPhase::Started, control, time)});
    _phase = InputActionPhase::Performed;
    out.push_back({InputActionPhase::Performed, Context(InputActionPhase::Performed, control, time)});
  } else if (actuated) {
    out.push_back({InputActionPhase::Performed, Context(InputActionPhase::Performed, control, time)});
  } else if (_phase != InputActionPhase::Waiting) {
    out.push_back({InputActionPhase::Canceled, Context(InputActionPhase::Canceled, control, time)});
    _phase = InputActionPhase::Waiting;
  }
  return out;
}

// Sends no canceled notice. A control still held counts as a new press at its next value of 0.5 or
// more.
void InputAction::Reset() {
  _pressed.clear();
  _phase = InputActionPhase::Waiting;
  _startTime = 0;
  _floatValue = 0;
  _vectorValue = {};
}

void InputAction::Raise(const Notice& notice) const {
  switch (notice.phase) {
    case InputActionPhase::Started: started.Invoke(notice.context); break;
    case InputActionPhase::Performed: performed.Invoke(notice.context); break;
    case InputActionPhase::Canceled: canceled.Invoke(notice.context); break;
    default: break;
  }
}

}  // namespace Engine
