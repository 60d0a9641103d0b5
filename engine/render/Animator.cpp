/*
 * Runs a state machine over shared, read-only controller data, with its own current state, time,
 * pass count and parameter values. Advance tries transitions, moves the time forward while firing
 * the events it crosses, then tries transitions again, now knowing whether a pass ended. States
 * are entered through Enter, which bumps a serial number. Event handlers may call back into the
 * animator, so the code compares that number after firing and gives up the rest of the step when
 * it differs.
 */
#include "engine/render/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"
#include "engine/render/AnimationEvent.h"
#include "engine/time/Time.h"

namespace Engine {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  _controller = std::move(controller);
  // Values sit at the same indexes as the controller's parameters, so they are rebuilt with it;
  // without a controller the state stays -1.
  _params.clear();
  _state = -1;
  if (!_controller) return;
  for (auto& p : _controller->parameters) _params.push_back(p.defaultValue);
  Enter(_controller->FindState(_controller->defaultState), 0);
}

bool Animator::LoadController(const std::string& name) {
  auto c = AnimatorController::Load(name);
  if (!c) return false;
  SetController(std::move(c));
  return true;
}

void Animator::OnEnable() {
  if (_controller) Enter(_controller->FindState(_controller->defaultState), 0);
}

// Bumps the serial even when the same state is entered again, so a step in progress notices a
// restart too.
void Animator::Enter(int state, float time) {
  _state = state;
  _time = time;
  _passes = 0;
  _fresh = true;
  ++_serial;
}

void Animator::Play(const std::string& stateName) {
  if (_state >= 0 && currentStateName() == stateName) return;
  Play(stateName, 0);
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
  int index = _controller ? _controller->FindState(stateName) : -1;
  if (index < 0) {
    Debug::LogWarning(Format("Animator on {0}: state could not be found: {1}", gameObject()->name, stateName));
    return;
  }
  const auto& s = _controller->states[static_cast<size_t>(index)];
  float t = std::max(0.0f, normalizedTime) * s.length;
  int passes = 0;
  // A looping start time is folded into one pass: with length 2 and a normalized time of 2.25, t
  // goes from 4.5 to 0.5 and passes to 2.
  if (s.loop && s.length > 0)
    while (t >= s.length) {
      t -= s.length;
      ++passes;
    }
  else t = std::min(t, s.length);
  Enter(index, t);
  // Set after Enter, which clears the count.
  _passes = passes;
}

void Animator::SetBool(const std::string& name, bool value) {
  int i = _controller ? _controller->FindParameter(name) : -1;
  if (i < 0) {
    Debug::LogWarning(Format("Animator on {0}: parameter '{1}' does not exist", gameObject()->name, name));
    return;
  }
  _params[static_cast<size_t>(i)] = value;
}

bool Animator::GetBool(const std::string& name) const {
  int i = _controller ? _controller->FindParameter(name) : -1;
  if (i < 0) {
    Debug::LogWarning(Format("Animator on {0}: parameter '{1}' does not exist", gameObject()->name, name));
    return false;
  }
  return _params[static_cast<size_t>(i)];
}

std::string Animator::currentStateName() const {
  return _state >= 0 ? _controller->states[static_cast<size_t>(_state)].name : std::string();
}

float Animator::currentStateLength() const {
  return _state >= 0 ? _controller->states[static_cast<size_t>(_state)].length : 0.0f;
}

float Animator::normalizedTime() const {
  float len = currentStateLength();
  if (_state < 0) return 0;
  if (len <= 0) return 1;
  return static_cast<float>(_passes) + _time / len;
}

void Animator::Update() {
  Advance(updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::Dispatch(const AnimationEvent& e) {
  // Snapshot the components: a handler may add or remove some.
  auto components = gameObject()->components();
  bool received = false;
  for (auto& c : components) {
    if (c->IsDestroyed()) continue;
    if (auto* r = dynamic_cast<AnimationEventReceiver*>(c.get())) {
      try {
        // The call comes first in the expression so that later receivers are still asked once one
        // has answered.
        received = r->ReceiveAnimationEvent(e) || received;
      } catch (const std::exception& ex) {
        // A handler that threw still counts as a receiver, so the error below is not logged as
        // well.
        received = true;
        Debug::LogException(ex);
      }
    }
  }
  if (!received)
    Debug::LogError(Format("Animation event '{0}' of state '{1}' on {2} has no receiver", e.functionName,
                           currentStateName(), gameObject()->name));
}

// Fires the events in (from, to], or in [from, to] with includeFrom. The open start keeps an event
// on a boundary from firing twice when the next step begins where this one ended.
void Animator::FireEvents(float from, float to, bool includeFrom) {
  unsigned serial = _serial;
  const auto& events = _controller->states[static_cast<size_t>(_state)].events;
  for (size_t i = 0; i < events.size(); ++i) {
    const AnimationEvent& e = events[i];
    bool after = includeFrom ? e.time >= from : e.time > from;
    if (!after || e.time > to) continue;
    AnimationEvent copy = e;  // the controller outlives a handler that swaps it, the reference may not
    Dispatch(copy);
    // Clearing the controller does not bump the serial, hence the separate check.
    if (serial != _serial || IsDestroyed() || !_controller) return;  // a handler changed the state
  }
}

bool Animator::TryTransitions(bool passEnded) {
  const auto& states = _controller->states;
  const std::string& current = states[static_cast<size_t>(_state)].name;
  for (const auto& t : _controller->transitions) {
    // An "Any" transition into the current state is skipped; otherwise a condition that stays true
    // would restart it on each update.
    if (t.from != current && !(t.from == "Any" && t.to != current)) continue;
    if (t.hasExitTime && !passEnded) continue;
    bool ok = std::all_of(t.conditions.begin(), t.conditions.end(), [&](const AnimatorController::Condition& c) {
      // Parse rejects conditions on unknown parameters, so the index is used unchecked.
      return _params[static_cast<size_t>(_controller->FindParameter(c.parameter))] == c.value;
    });
    if (!ok) continue;
    Enter(_controller->FindState(t.to), 0);
    return true;
  }
  return false;
}

void Animator::Advance(float dt) {
  if (!_controller || _state < 0) return;
  TryTransitions(false);
  const auto* s = &_controller->states[static_cast<size_t>(_state)];
  float step = dt * std::max(0.0f, speed) * std::max(0.0f, s->speed);
  // Taken after the first transition attempt, so that only changes made by event handlers count as
  // interruptions.
  unsigned serial = _serial;

  if (_fresh) {
    _fresh = false;
    FireEvents(_time, _time, true);
    if (serial != _serial || !_controller) return;
  }
  bool passEnded = false;
  if (s->loop && s->length > 0) {
    // With length 1, time 0.75 and a step of 1.5, two passes end and the time comes to rest at
    // 0.25.
    float remaining = step;
    // A long frame may run several passes; each pass fires its events once.
    for (int guard = 0; guard < 1000 && _time + remaining >= s->length; ++guard) {
      remaining -= s->length - _time;
      FireEvents(_time, s->length, false);
      if (serial != _serial || !_controller) return;
      _time = 0;
      ++_passes;
      passEnded = true;
      FireEvents(0, 0, true);  // events at the start of the next pass
      if (serial != _serial || !_controller) return;
    }
    // The upper bound matters when the loop stops at its limit of 1000 passes with time left over.
    float to = std::min(_time + remaining, s->length);
    FireEvents(_time, to, false);
    if (serial != _serial || !_controller) return;
    _time = to;
  } else {
    float before = _time;
    float to = std::min(_time + step, s->length);
    // A state of length 0 is done from the start, so its exit is offered on the first update.
    bool wasDone = before >= s->length;
    FireEvents(before, to, false);
    if (serial != _serial || !_controller) return;
    _time = to;
    passEnded = !wasDone && _time >= s->length;
    if (wasDone) passEnded = true;  // a finished state keeps offering its exit
  }
  TryTransitions(passEnded);
}

}  // namespace Engine
