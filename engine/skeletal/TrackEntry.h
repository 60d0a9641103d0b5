#pragma once
// One animation playing (or queued) on a track of an animation state.
#include <algorithm>
#include <limits>
#include <memory>

#include "engine/skeletal/SkeletonData.h"

namespace Engine {

class AnimationState;

class TrackEntry {
 public:
  // The track this entry plays on.
  int TrackIndex() const { return _trackIndex; }
  // The animation played (a nameless zero-length one for an empty animation).
  const AnimationData& Animation() const { return *_animation; }
  // True for the entry of an empty animation (a track fading out).
  bool IsEmptyAnimation() const { return _empty; }
  // Seconds this entry has played since it started (after its delay).
  float TrackTime() const { return static_cast<float>(_trackTime); }
  // The animation time shown now: from animationStart, wrapping to it at each loop end.
  float AnimationTime() const;
  // Seconds of mixing in done so far, up to mixDuration.
  float MixTime() const { return static_cast<float>(std::min<double>(_trackTime, mixDuration)); }
  // The entry queued behind this one on its track, or nullptr.
  std::shared_ptr<TrackEntry> Next() const { return _next; }
  // True once the entry has finished at least one pass of its animation.
  bool IsComplete() const { return _completions > 0; }

  // Whether the animation starts over at animationStart when it reaches animationEnd.
  bool loop = false;
  // Seconds before the entry starts: for a queued entry, counted in the track time of the entry
  // before it; for the first entry of a track, counted from the update after it was set.
  float delay = 0;
  // Seconds over which the entry mixes in from the one before (recorded; drawing shows the newer).
  float mixDuration = 0;
  // Animation time at which playback begins and to which each loop returns.
  float animationStart = 0;
  // Animation time at which a pass ends (the animation's duration unless changed).
  float animationEnd = 0;
  // Track time after which the track is cleared when nothing is queued (an empty animation's fade).
  float trackEnd = std::numeric_limits<float>::infinity();

 private:
  friend class AnimationState;
  int _trackIndex = 0;
  const AnimationData* _animation = nullptr;
  bool _empty = false;
  double _trackTime = 0;
  double _waited = 0;     // seconds of delay waited so far
  double _lastTime = -1;  // track time reached by the last update; -1 before the first
  long long _bornFrame = -1;
  int _completions = 0;
  std::shared_ptr<TrackEntry> _next;
};

}  // namespace Engine
