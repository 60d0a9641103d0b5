/*
 * Moves a tween to a time, works out the loop and the time inside it, has the subclass write the
 * value, then fires callbacks. SeekTo is the centre: it starts the tween on first arrival past the
 * delay and goes to Finish at the end, which may lead on to Kill. A callback may kill the tween,
 * so _killed is tested again before the work goes on.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/log/Debug.h"

namespace Engine {

namespace {
// Frame times are sums of floats; a tween this close to a boundary has reached it.
constexpr double Epsilon = 1e-6;
}  // namespace

double Tween::FullDuration() const {
  if (_duration <= 0) return _delay;
  if (_loops < 0) return std::numeric_limits<double>::infinity();
  return _delay + _duration * _loops;
}

float Tween::EasedProgress(double t) const {
  if (_duration <= 0) return 1;
  return Easing::Evaluate(_ease, static_cast<float>(t / _duration), _overshoot, _period);
}

void Tween::Fire(const Callback& cb) {
  if (!cb) return;
  try {
    cb();
  } catch (const std::exception& e) {
    Debug::LogException(e);
  }
}

bool Tween::DropIfTargetLost() {
  if (_killed) return true;
  // _hasTarget tells a destroyed target from one never set, as _target is empty in both cases.
  if (!_hasTarget || _target) return false;
  Kill(false);
  return true;
}

void Tween::StartIfNeeded() {
  if (_started) return;
  _started = true;
  Startup();
  Callback cb = _onStart;
  Fire(cb);
}

void Tween::SeekTo(double fullTime) {
  if (DropIfTargetLost()) return;
  const bool endless = _loops < 0 && _duration > 0;
  const double end = FullDuration();
  fullTime = std::max(0.0, endless ? fullTime : std::min(fullTime, end));
  const bool backward = fullTime < _fullTime;
  _fullTime = fullTime;

  if (fullTime < _delay - Epsilon) {
    // Only a sequence rewinding its children comes back here: show the start again.
    if (_started) {
      _completedLoops = 0;
      _complete = false;
      Render(0, 0);
      Fire(_onUpdate);
    }
    return;
  }
  StartIfNeeded();
  if (_killed || DropIfTargetLost()) return;

  const double pos = std::max(0.0, fullTime - _delay);
  int loop = 0;
  int completed = 0;
  double t = 0;
  bool done = false;
  if (_duration <= 0) {
    // A tween of no length (an endless one too) ends at its first step.
    completed = std::max(1, _loops);
    loop = completed - 1;
    done = true;
  } else if (!endless && pos >= _duration * _loops - Epsilon) {
    completed = _loops;
    loop = _loops - 1;
    t = _duration;
    done = true;
  } else {
    // With 3 loops of 1 second, delay 0.5 and fullTime 2.7, pos is 2.2, giving loop 2 and t 0.2.
    // Epsilon lets a pos of 0.9999999 count as loop 1, and the clamp lifts its slightly negative t
    // to 0.
    loop = static_cast<int>(std::floor((pos + Epsilon) / _duration));
    t = std::clamp(pos - loop * _duration, 0.0, _duration);
    completed = loop;
  }
  if (_loopType == LoopType::Yoyo && loop % 2 == 1) t = _duration - t;

  const int before = _completedLoops;
  _completedLoops = completed;
  Render(loop, t);
  Fire(_onUpdate);
  if (!backward) {
    // A long step may cross several loops, and each one fires: going from 0 completed loops to 2
    // gives two calls.
    for (int i = before; i < completed && !_killed; ++i) {
      Callback cb = _onStepComplete;
      Fire(cb);
    }
  }
  if (_killed) return;
  if (done) {
    if (!_complete) Finish();
  } else {
    // A tween moved back from its end can finish again, which lets a child fire OnComplete in each
    // loop of its sequence.
    _complete = false;
  }
}

void Tween::Finish() {
  _complete = true;
  Callback cb = _onComplete;
  Fire(cb);
  // A nested tween is kept, since its sequence may rewind and replay it.
  if (!_killed && _autoKill && !_nested) Kill(false);
}

void Tween::Complete() {
  if (_killed || _complete || DropIfTargetLost()) return;
  if (_loops >= 0 || _duration <= 0) {
    SeekTo(FullDuration());
    return;
  }
  // Endless: end the loop under way.
  StartIfNeeded();
  if (_killed || DropIfTargetLost()) return;
  const int loop = _completedLoops;
  Render(loop, _loopType == LoopType::Yoyo && loop % 2 == 1 ? 0.0 : _duration);
  Fire(_onUpdate);
  if (_killed) return;
  _completedLoops = loop + 1;
  Callback cb = _onStepComplete;
  Fire(cb);
  if (!_killed) Finish();
}

void Tween::Kill(bool complete) {
  if (_killed) return;
  if (complete) {
    Complete();
    if (_killed) return;
  }
  // Set before the callbacks, so a Kill made from inside them returns at once and OnKill fires
  // once.
  _killed = true;
  _playing = false;
  OnKilled();
  Callback cb = _onKill;
  Fire(cb);
}

}  // namespace Engine
