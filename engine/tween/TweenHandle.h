#pragma once
// A weak handle to a tween: every call on a tween that is finished and killed, or never existed,
// does nothing (queries answer false), so game code may keep handles around and kill them freely.
// Setters return the handle so they chain:
//   Tweens::Move(t, to, 0.2f).SetEase(Ease::OutSine).SetDelay(0.1f).OnComplete([] { ... });
// Delay, relative, additive and target count only when set before the tween starts (before its
// first update); a tween placed in a sequence takes its delay and loops as they were when placed.
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Engine {

class SequenceTween;

class TweenHandle {
 public:
  // An empty handle.
  TweenHandle() = default;
  // A handle to a tween.
  explicit TweenHandle(std::weak_ptr<Tween> tween) : _tween(std::move(tween)) {}

  // Sets the easing curve with its default parameters.
  TweenHandle& SetEase(Ease ease);
  // Sets the easing curve with Back's overshoot, Elastic's amplitude or Flash's trips.
  TweenHandle& SetEase(Ease ease, float overshoot);
  // Sets an Elastic curve's amplitude and period.
  TweenHandle& SetEase(Ease ease, float amplitude, float period);
  // Waits this many seconds before starting (start values are read when the delay is over).
  TweenHandle& SetDelay(float seconds);
  // Plays loops times (-1: endless) with the given loop type.
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Whether the tween is killed when it completes (default true); a kept tween stays active.
  TweenHandle& SetAutoKill(bool autoKill);
  // Runs on unscaled (real) time instead of scaled game time.
  TweenHandle& SetUpdate(bool unscaled);
  // Treats the end value as an amount added to the start value.
  TweenHandle& SetRelative(bool relative = true);
  // Adds its change to the value instead of setting it, so several such tweens add up.
  TweenHandle& SetAdditive(bool additive = true);
  // Ties the tween to an object: kill by target finds it, and it dies with the object.
  TweenHandle& SetTarget(Object* target);

  // Called once when the tween starts, after its delay.
  TweenHandle& OnStart(std::function<void()> callback);
  // Called after every update of the value.
  TweenHandle& OnUpdate(std::function<void()> callback);
  // Called at the end of every loop.
  TweenHandle& OnStepComplete(std::function<void()> callback);
  // Called when the tween reaches its end (never for an endless tween, unless completed by hand).
  TweenHandle& OnComplete(std::function<void()> callback);
  // Called when the tween is killed: by hand, by auto-kill after completing, or with its target.
  TweenHandle& OnKill(std::function<void()> callback);

  // Stops the tween for good; with complete, it first jumps to the end and fires OnComplete.
  void Kill(bool complete = false);
  // Jumps to the end value now and fires OnComplete.
  void Complete();
  // Stops the clock of the tween.
  void Pause();
  // Starts the clock again after Pause.
  void Play();

  // True until the tween is killed.
  bool IsActive() const;
  // True while active, not paused and not complete.
  bool IsPlaying() const;
  // True once the tween has reached its end (and while a kept tween stays active).
  bool IsComplete() const;

 protected:
  // The tween while it is alive.
  std::shared_ptr<Tween> Live() const;
  // The tween while alive and not started yet (settings that shape the timeline).
  std::shared_ptr<Tween> Unstarted() const;

  std::weak_ptr<Tween> _tween;

 private:
  friend class SequenceHandle;
};

// A handle to a sequence, with the calls that build its timeline.
class SequenceHandle : public TweenHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<Tween> sequence) : TweenHandle(std::move(sequence)) {}

  // Places a tween at the end of the timeline.
  SequenceHandle& Append(const TweenHandle& tween);
  // Places a tween at the start time of the tween placed last.
  SequenceHandle& Join(const TweenHandle& tween);
  // Places a tween at a time.
  SequenceHandle& Insert(float at, const TweenHandle& tween);
  // Adds an empty stretch at the end.
  SequenceHandle& AppendInterval(float seconds);
  // Adds an empty stretch at the start, moving everything later.
  SequenceHandle& PrependInterval(float seconds);
  // Calls callback when the timeline reaches its current end.
  SequenceHandle& AppendCallback(std::function<void()> callback);
  // Calls callback when the timeline reaches a time.
  SequenceHandle& InsertCallback(float at, std::function<void()> callback);

 private:
  // The sequence while it is alive.
  std::shared_ptr<SequenceTween> Sequence() const;
};

}  // namespace Engine
