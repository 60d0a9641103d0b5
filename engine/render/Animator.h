#pragma once
// Plays the states of an animator controller and fires their events. The animator advances in
// its Update (scaled or unscaled time, times speed); an event fires when the state's time passes
// it, calling the handler of that name on every AnimationEventReceiver component of the same
// object, in component order. An event at time 0 fires on the first update after the state is
// entered; an event of a looping state fires once per pass. Enabling the animator (or activating
// its object) puts it back in the default state, with the parameters kept.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/AnimatorController.h"

namespace Engine {

class Animator : public Component {
 public:
  // Which clock the animator follows.
  enum class UpdateMode { Normal, UnscaledTime };

  // Playback speed multiplier (0 pauses; negative counts as 0).
  float speed = 1.0f;
  // Game time (paused by a time scale of 0) or real time.
  UpdateMode updateMode = UpdateMode::Normal;

  // Uses a controller and enters its default state; parameters take their defaults.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  // Loads content/Animations/<name>.json and uses it; false when it could not be loaded.
  bool LoadController(const std::string& name);
  // The controller in use, or nullptr.
  const std::shared_ptr<const AnimatorController>& controller() const { return _controller; }

  // Switches to the state from its start; when it is already the current state it keeps playing.
  void Play(const std::string& stateName);
  // Switches to the state at a normalized time (0 = start, 1 = end of one pass), restarting it.
  void Play(const std::string& stateName, float normalizedTime);
  // Sets a bool parameter (a warning when there is none of that name).
  void SetBool(const std::string& name, bool value);
  // A bool parameter's value (false and a warning when there is none).
  bool GetBool(const std::string& name) const;

  // Name of the current state (empty without a controller).
  std::string currentStateName() const;
  // True when the current state has this name.
  bool IsInState(const std::string& stateName) const { return _state >= 0 && currentStateName() == stateName; }
  // Seconds into the current state.
  float stateTime() const { return _time; }
  // Passes completed plus the fraction of the current one (a state that does not loop stays at 1
  // once it has ended).
  float normalizedTime() const;
  // Length of the current state in seconds (0 without one).
  float currentStateLength() const;

  void OnEnable() override;
  void Update() override;

  // Advances by dt seconds of the animator's clock (before speed); Update calls it.
  void Advance(float dt);

 private:
  void Enter(int state, float time);
  void FireEvents(float from, float to, bool includeFrom);
  void Dispatch(const AnimationEvent& e);
  bool TryTransitions(bool passEnded);

  std::shared_ptr<const AnimatorController> _controller;
  std::vector<bool> _params;
  int _state = -1;
  float _time = 0;       // seconds into the current pass
  int _passes = 0;       // completed passes of a looping state
  bool _fresh = true;    // the current state's events at its start time are still due
  unsigned _serial = 0;  // bumped whenever a state is entered
};

}  // namespace Engine
