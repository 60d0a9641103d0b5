#pragma once
// The one component through which the game drives a skeletal animation: blocks that react to
// hits, the hero and the zombies, popups, chests and menu cards. It sits beside a UI skeleton
// (SkeletonGraphic) or a world skeleton (SkeletonAnimation) on the same object and offers the
// same small set of operations for both; callers never touch the skeleton runtime directly.
//
// It keeps two callbacks: a completion callback, run at every completion of any animation of its
// state until replaced, and a custom-event callback, run at the next named event only.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/Vector.h"
#include "engine/skeletal/AnimationState.h"
#include "engine/skeletal/Skeleton.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "engine/skeletal/SkeletonGraphic.h"

namespace MF {

class SpineController : public Engine::Component {
 public:
  // A callback without arguments; empty for none.
  using Callback = std::function<void()>;

  // True: drive the UI skeleton of this object; false: the world skeleton. Read once, when the
  // wrapper initialises.
  void SetUI(bool ui) { _ui = ui; }
  // Whether the UI skeleton is driven.
  bool IsUI() const { return _ui; }

  // Finds the skeletons of this object and listens to the driven one's animation state (once).
  void Initialize();
  // Clears every track, then plays the named animation on a track, starting startTime seconds
  // in (and returning there at each loop). The callbacks replace the earlier ones, also when
  // they are empty.
  void SetAnimation(const std::string& animationName, int trackIndex = 0, float startTime = 0, bool loop = true,
                    Callback callback = nullptr, Callback customCallback = nullptr, bool debug = false);
  // Queues the named animation behind the current one of the track. A given callback replaces
  // the completion callback (with a warning when one was set); none keeps it.
  void AddAnimation(const std::string& animationName, int trackIndex = 0, bool loop = false, float mixDuration = 0.2f,
                    Callback callback = nullptr, bool debug = false);
  // Queues an empty animation that fades the track out over mixDuration after delay.
  void SetEmptyAnimation(int trackIndex = 0, float mixDuration = 1, float delay = 1);
  // Clears every track.
  void ClearAllAnimations();
  // Clears the track of the last animation set, if it still plays.
  void ClearCurrentTrack();
  // Changes the skin and shows it in this same frame.
  void SetSkin(const std::string& skinName);
  // Seconds the named animation lasts (0, with a warning, when the skeleton has none of that name).
  float GetAnimationDuration(const std::string& animName);
  // Sets the skeleton's tint.
  void SetColor(Engine::Color col);
  // The skeleton's tint (white when there is no skeleton).
  Engine::Color GetColor();
  // Sets how fast the driven skeleton's animations run.
  void SetTimeScale(float scale);
  // Sets the world skeleton's sorting order; a UI wrapper only warns.
  void SetSpriteOrder(int order);
  // Mirrors the object horizontally.
  void FlipAnimationX();
  // Mirrors the object vertically.
  void FlipAnimationY();
  // Runs the completion callback, if one is set (for scene bindings).
  void AnimationComplete();

  // The track of the last animation set; -1 when none plays.
  int CurrentTrack() const { return _currentTrack; }
  // True once Initialize has run.
  bool IsInitialized() const { return _isInitialized; }

  void Start() override;

 private:
  // The driven skeleton component, or nullptr.
  Engine::SkeletonComponent* Driven() const;
  // The driven skeleton's animation state, or nullptr.
  Engine::AnimationState* State() const;
  // The driven skeleton, or nullptr.
  Engine::Skeleton* GetSkeletonOf() const;
  void EnsureInitialized();
  // Warns and returns false for an empty name or an unreachable state.
  bool CanAnimate(const std::string& animationName, bool debug);
  // Ends an animation that cannot play: the callbacks run on the next frame. One that replaces
  // the current animation drops the earlier callbacks; a queued one leaves them.
  void EndAtOnce(Callback callback, Callback customCallback, bool replacesCurrent);

  void HandleAnimationStateEvent(Engine::TrackEntry& entry, const Engine::EventData& event);
  void OnSpineAnimationStart(Engine::TrackEntry& entry);
  void OnSpineAnimationInterrupt(Engine::TrackEntry& entry);
  void OnSpineAnimationEnd(Engine::TrackEntry& entry);
  void OnSpineAnimationDispose(Engine::TrackEntry& entry);
  void OnSpineAnimationComplete(Engine::TrackEntry& entry);

  bool _ui = true;
  Engine::Ref<Engine::SkeletonAnimation> _skeletonAnimation;
  Engine::Ref<Engine::SkeletonGraphic> _skeletonGraphic;
  Callback _animEndCallback;
  Callback _customEventCallback;
  bool _isInitialized = false;
  int _currentTrack = -1;
  // Counts SetAnimation calls, so that an animation that ends at once is dropped by a later one.
  int _playGeneration = 0;
  Engine::Subscription _onEvent;
  Engine::Subscription _onStart;
  Engine::Subscription _onInterrupt;
  Engine::Subscription _onEnd;
  Engine::Subscription _onDispose;
  Engine::Subscription _onComplete;
};

}  // namespace MF
