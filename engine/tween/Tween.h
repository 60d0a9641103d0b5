#pragma once
// The part every tween shares: timing (delay, duration, loops), easing, callbacks and its target.
// Time is a single position counted from the tween's start, delay included; SeekTo moves it and
// fires what was crossed on the way, so the frame update (Advance) and a sequence driving its
// children use the same path. Subclasses only capture start values (Startup) and write the value
// at a time inside one loop (Render).
//
// A tween with a target holds it weakly: once the target is destroyed the tween is killed before
// it writes anything (OnKill fires, OnComplete does not).
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace Engine {

// What a tween does when one loop ends and another begins.
enum class LoopType {
  Restart,      // jumps back to the start value
  Yoyo,         // plays backwards, then forwards again
  Incremental,  // carries on from the end value by the same change
};

class Tween {
 public:
  // A tween callback.
  using Callback = std::function<void()>;

  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Moves forward by dt seconds (the frame update of a top-level tween).
  void Advance(double dt) { SeekTo(_fullTime + dt); }
  // Moves to a time counted from the start, delay included; fires the callbacks crossed forward.
  void SeekTo(double fullTime);
  // Jumps to the end value and fires OnComplete (an endless tween ends its current loop).
  void Complete();
  // Stops for good and fires OnKill once; with complete, jumps to the end (OnComplete) first.
  void Kill(bool complete = false);
  // Kills the tween when its target has been destroyed; true when it did.
  bool DropIfTargetLost();

  // Length with delay and every loop; infinite for endless loops.
  double FullDuration() const;
  // True when the target (if any) has this instance id.
  bool Targets(int64_t instanceId) const { return _hasTarget && _targetId == instanceId; }
  // Calls fn for each tween nested directly inside this one.
  virtual void ForEachChild(const std::function<void(Tween&)>& fn) { (void)fn; }

 protected:
  Tween() = default;
  // Captures the values the tween starts from; runs once, when the delay has passed.
  virtual void Startup() {}
  // Writes the state at time t (0..duration, already reflected for yoyo) of loop number loop.
  virtual void Render(int loop, double t) = 0;
  // Runs when the tween is killed, before OnKill.
  virtual void OnKilled() {}
  // The target, or nullptr (no target, or destroyed).
  Object* TargetObject() const { return _target.get(); }
  // The tween's easing curve applied to time t of one loop.
  float EasedProgress(double t) const;
  // Runs a callback; an exception is logged and the tween goes on.
  void Fire(const Callback& cb);

 private:
  friend class TweenHandle;
  friend class SequenceHandle;
  friend class SequenceTween;
  friend class TweenManager;
  friend class TweenFactory;
  void StartIfNeeded();
  void Finish();

 protected:
  // Settings, written by the handle before the tween starts.
  Ref<Object> _target;
  int64_t _targetId = 0;
  bool _hasTarget = false;
  double _duration = 0;
  double _delay = 0;
  int _loops = 1;  // negative: endless
  LoopType _loopType = LoopType::Restart;
  Ease _ease = Ease::OutQuad;
  float _overshoot = Easing::DefaultOvershoot(Ease::OutQuad);
  float _period = 0;
  bool _relative = false;
  bool _additive = false;
  bool _autoKill = true;
  bool _unscaled = false;

  // State.
  bool _playing = true;
  bool _started = false;
  bool _complete = false;
  bool _killed = false;
  bool _nested = false;  // driven by a sequence, not by the manager
  double _fullTime = 0;
  int _completedLoops = 0;

  Callback _onStart, _onUpdate, _onStepComplete, _onComplete, _onKill;
};

}  // namespace Engine
