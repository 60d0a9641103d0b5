/*
 * Turns handle calls into changes on a tween the handle does not own. Calls lock the weak pointer
 * through Live or Unstarted and hold the shared pointer while they work, so the tween outlives the
 * callbacks that run meanwhile. Settings write the tween's fields directly, while the timeline
 * calls pass their work to SequenceTween, whose refusals do not reach the caller.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/SequenceTween.h"

namespace Engine {

// A killed tween may still be owned by the manager or a sequence, so a successful lock alone does
// not mean it is alive.
std::shared_ptr<Tween> TweenHandle::Live() const {
  auto t = _tween.lock();
  return t && !t->_killed ? t : nullptr;
}

// A nested tween is refused too: its sequence stored its length when it was placed, and a later
// delay would no longer match.
std::shared_ptr<Tween> TweenHandle::Unstarted() const {
  auto t = Live();
  return t && !t->_started && !t->_nested ? t : nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease ease) { return SetEase(ease, Easing::DefaultOvershoot(ease), 0); }

TweenHandle& TweenHandle::SetEase(Ease ease, float overshoot) { return SetEase(ease, overshoot, 0); }

TweenHandle& TweenHandle::SetEase(Ease ease, float amplitude, float period) {
  if (auto t = Live()) {
    t->_ease = ease;
    t->_overshoot = amplitude;
    t->_period = period;
  }
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (auto t = Unstarted()) t->_delay = seconds > 0 ? seconds : 0;
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  auto t = Live();
  // Loops may change while the tween runs, but not once it is nested, as the sequence has already
  // measured it. Zero becomes 1, and a negative count such as -5 becomes -1.
  if (t && !t->_nested && !t->_complete) {
    t->_loops = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
    t->_loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
  if (auto t = Live()) t->_autoKill = autoKill;
  return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaled) {
  if (auto t = Live()) t->_unscaled = unscaled;
  return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
  if (auto t = Unstarted()) t->_relative = relative;
  return *this;
}

TweenHandle& TweenHandle::SetAdditive(bool additive) {
  if (auto t = Unstarted()) t->_additive = additive;
  return *this;
}

TweenHandle& TweenHandle::SetTarget(Object* target) {
  if (auto t = Unstarted()) {
    t->_target = Ref<Object>(target);
    t->_hasTarget = target != nullptr;
    t->_targetId = target ? target->GetInstanceID() : 0;
  }
  return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> callback) {
  if (auto t = Live()) t->_onStart = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
  if (auto t = Live()) t->_onUpdate = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::OnStepComplete(std::function<void()> callback) {
  if (auto t = Live()) t->_onStepComplete = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (auto t = Live()) t->_onComplete = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> callback) {
  if (auto t = Live()) t->_onKill = std::move(callback);
  return *this;
}

void TweenHandle::Kill(bool complete) {
  // A nested tween is killed where it stands, without the jump to its end, because its time
  // belongs to the sequence.
  if (auto t = Live()) t->Kill(complete && !t->_nested);
}

void TweenHandle::Complete() {
  auto t = Live();
  if (t && !t->_nested) t->Complete();
}

void TweenHandle::Pause() {
  auto t = Live();
  if (t && !t->_nested) t->_playing = false;
}

void TweenHandle::Play() {
  auto t = Live();
  if (t && !t->_nested) t->_playing = true;
}

bool TweenHandle::IsActive() const { return Live() != nullptr; }

bool TweenHandle::IsPlaying() const {
  auto t = Live();
  return t && t->_playing && !t->_complete;
}

bool TweenHandle::IsComplete() const {
  auto t = Live();
  return t && t->_complete;
}

// The cast is unchecked, so the handle must have been made from a SequenceTween; an empty or dead
// handle gives nullptr.
std::shared_ptr<SequenceTween> SequenceHandle::Sequence() const {
  return std::static_pointer_cast<SequenceTween>(Live());
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
  // On a timeline 2 seconds long, a 1.5 second tween starts at 2 and the new length is 3.5. An
  // empty tween handle locks to nullptr, which Insert refuses with a warning.
  if (auto s = Sequence()) s->Insert(s->Length(), tween._tween.lock());
  return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
  if (auto s = Sequence()) s->Insert(s->LastStart(), tween._tween.lock());
  return *this;
}

SequenceHandle& SequenceHandle::Insert(float at, const TweenHandle& tween) {
  if (auto s = Sequence()) s->Insert(at, tween._tween.lock());
  return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
  if (auto s = Sequence()) s->AppendInterval(seconds);
  return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
  if (auto s = Sequence()) s->PrependInterval(seconds);
  return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
  // A callback adds no length, so a tween appended next starts at the same moment; the callback,
  // added first, is visited first when playing forward.
  if (auto s = Sequence()) s->InsertCallback(s->Length(), std::move(callback));
  return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float at, std::function<void()> callback) {
  if (auto s = Sequence()) s->InsertCallback(at, std::move(callback));
  return *this;
}

}  // namespace Engine
