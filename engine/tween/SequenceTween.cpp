/*
 * Plays a list of timed tweens and callbacks as one tween by turning the sequence's own time into
 * seeks on its children. The editing calls fill _items and stretch _duration while changes are
 * still allowed. Startup then sorts the list, and Render settles loop changes through MoveTo and
 * Rewind before it moves to the eased time. _renderLoop and _localTime remember where the last
 * render stopped, so a move covers just the stretch in between.
 */
#include "engine/tween/SequenceTween.h"

#include <algorithm>

#include "engine/log/Debug.h"

namespace Engine {

// The base default is OutQuad, which would warp the timeline: halfway through 4 seconds, the
// children would stand at 3 instead of 2.
SequenceTween::SequenceTween() {
  _ease = Ease::Linear;
  _overshoot = Easing::DefaultOvershoot(Ease::Linear);
}

bool SequenceTween::CanEdit() const {
  if (_started || _nested || _killed) {
    Debug::LogWarning("A sequence cannot change once it has started or been nested");
    return false;
  }
  return true;
}

bool SequenceTween::Insert(double at, const std::shared_ptr<Tween>& tween) {
  if (!CanEdit()) return false;
  if (!tween || tween.get() == this || tween->_nested || tween->_started || tween->_killed) {
    Debug::LogWarning("Only a new tween can be placed in a sequence");
    return false;
  }
  at = std::max(0.0, at);
  tween->_nested = true;
  tween->_playing = true;
  // An endless child would have an infinite FullDuration, so its loops are cut before the length
  // is measured. With delay 0.5, duration 1 and 3 loops the length is 3.5, and placed at 2 it ends
  // at 5.5.
  if (tween->_loops < 0) tween->_loops = 1;
  const double length = tween->FullDuration();
  _items.push_back({at, length, tween, {}});
  _lastStart = at;
  _duration = std::max(_duration, at + length);
  return true;
}

bool SequenceTween::InsertCallback(double at, Callback callback) {
  if (!CanEdit()) return false;
  at = std::max(0.0, at);
  _items.push_back({at, 0, nullptr, std::move(callback)});
  _duration = std::max(_duration, at);
  return true;
}

bool SequenceTween::AppendInterval(double seconds) {
  if (!CanEdit()) return false;
  _duration += std::max(0.0, seconds);
  return true;
}

bool SequenceTween::PrependInterval(double seconds) {
  if (!CanEdit()) return false;
  seconds = std::max(0.0, seconds);
  for (auto& item : _items) item.start += seconds;
  _lastStart += seconds;
  _duration += seconds;
  return true;
}

void SequenceTween::ForEachChild(const std::function<void(Tween&)>& fn) {
  for (auto& item : _items)
    if (item.tween) fn(*item.tween);
}

void SequenceTween::Startup() {
  // Play order is time order; items placed at the same time keep the order they were added in.
  std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
  _renderLoop = 0;
  _localTime = -1;
}

void SequenceTween::Render(int loop, double t) {
  const double eased = _duration > 0 ? _duration * EasedProgress(t) : 0;
  if (loop < _renderLoop) {
    Rewind();
    _renderLoop = loop;
  }
  while (_renderLoop < loop && !_killed) {
    // Finish the loop that ended so every tween in it reaches its end and fires its callbacks.
    MoveTo(_loopType == LoopType::Yoyo && _renderLoop % 2 == 1 ? 0 : _duration);
    ++_renderLoop;
    if (_loopType != LoopType::Yoyo) Rewind();
  }
  if (!_killed) MoveTo(eased);
}

void SequenceTween::MoveTo(double t) {
  const bool forward = t >= _localTime;
  const double from = _localTime;
  _localTime = t;
  auto visit = [&](Item& item) {
    if (!item.tween) {
      // The old time is left out and the new one included: moving from 1 to 2 fires a callback at
      // 2 but not one at 1. Coming from -1 lets a callback at 0 fire.
      if (forward && from < item.start && item.start <= t) Fire(item.callback);
      return;
    }
    Tween& child = *item.tween;
    if (child._killed || (!child._started && t < item.start)) return;
    const double local = std::clamp(t - item.start, 0.0, item.length);
    // Without this, a finished child would write its end value again on each frame, over a later
    // tween of the same value.
    if (child._started && child._fullTime == local) return;
    child.SeekTo(local);
  };
  if (forward) {
    for (size_t i = 0; i < _items.size() && !_killed; ++i) visit(_items[i]);
  } else {
    for (size_t i = _items.size(); i-- > 0 && !_killed;) visit(_items[i]);
  }
}

void SequenceTween::Rewind() {
  // Latest first, so that where two tweens drive one value the earlier one's start wins.
  for (size_t i = _items.size(); i-- > 0 && !_killed;) {
    Tween* child = _items[i].tween.get();
    if (child && child->_started && !child->_killed) child->SeekTo(0);
  }
  _localTime = -1;
}

// Children stop where they are, and their OnKill fires before the sequence's own.
void SequenceTween::OnKilled() {
  for (auto& item : _items)
    if (item.tween) item.tween->Kill(false);
}

}  // namespace Engine
