#pragma once
// A timeline of tweens, intervals and callbacks that plays as one tween. Tweens placed in it are
// driven by it (their own Pause/Play/Complete do nothing) and keep their own delay, ease and
// finite loops; an endless tween placed in a sequence plays one loop. A nested tween reads its
// start values when the sequence reaches it.
//
// Playing forward, each callback fires when the sequence passes its time. A Restart loop rewinds
// every tween to its start; a Yoyo loop plays the timeline backwards (callbacks do not fire
// backwards); Incremental plays like Restart. The sequence's ease (linear unless told otherwise)
// shapes its whole timeline. The timeline is fixed once the sequence starts.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

class SequenceTween : public Tween {
 public:
  SequenceTween();

  // Places a tween at a time; false (and nothing changes) when it cannot be placed: the sequence
  // has started or is nested itself, or the tween is already started, nested or killed.
  bool Insert(double at, const std::shared_ptr<Tween>& tween);
  // Places a callback at a time; false when the sequence has started.
  bool InsertCallback(double at, Callback callback);
  // Lengthens the timeline at its end.
  bool AppendInterval(double seconds);
  // Moves everything later by seconds.
  bool PrependInterval(double seconds);
  // The end of the timeline (one loop).
  double Length() const { return _duration; }
  // Where the last tween placed starts (what Join joins).
  double LastStart() const { return _lastStart; }

  void ForEachChild(const std::function<void(Tween&)>& fn) override;

 protected:
  void Startup() override;
  void Render(int loop, double t) override;
  void OnKilled() override;

 private:
  struct Item {
    double start = 0;
    double length = 0;  // the nested tween's full length
    std::shared_ptr<Tween> tween;
    Callback callback;
  };
  bool CanEdit() const;
  void MoveTo(double t);
  void Rewind();

  std::vector<Item> _items;
  double _lastStart = 0;
  int _renderLoop = 0;
  double _localTime = -1;  // below 0: nothing played in this loop yet
};

}  // namespace Engine
