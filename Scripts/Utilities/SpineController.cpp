/*
 * Puts one set of playback calls over whichever skeleton component the UI flag selects. Most
 * operations first make sure the one-time initialisation has run, then reach the runtime through
 * Driven, State or GetSkeletonOf, each of which may give null. Animation events come back through
 * the handlers subscribed in Initialize, which run the stored callbacks and reset the track. An
 * animation that cannot play skips that path: EndAtOnce delivers its callbacks instead, checked
 * against _playGeneration so that a later SetAnimation cancels them.
 */
#include "Scripts/Utilities/SpineController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/routine/Coroutine.h"

namespace MF {

namespace {

// Takes the function by value: a coroutine keeps its own parameters across the suspension, while a
// reference to the caller's object would dangle by the next frame.
Engine::Coroutine NextFrameThen(std::function<void()> done) {
  co_await Engine::WaitForNextFrame();
  done();
}

}  // namespace

// Both references are filled by Initialize, so callers run EnsureInitialized first. SetUI belongs
// before that too, since the events are subscribed to on the skeleton that _ui selects at that
// moment.
Engine::SkeletonComponent* SpineController::Driven() const {
  if (_ui) return _skeletonGraphic.get();
  return _skeletonAnimation.get();
}

Engine::AnimationState* SpineController::State() const {
  Engine::SkeletonComponent* driven = Driven();
  return driven ? driven->GetAnimationState() : nullptr;
}

Engine::Skeleton* SpineController::GetSkeletonOf() const {
  Engine::SkeletonComponent* driven = Driven();
  return driven ? driven->GetSkeleton() : nullptr;
}

void SpineController::Start() { EnsureInitialized(); }

void SpineController::EnsureInitialized() {
  if (!_isInitialized) Initialize();
}

void SpineController::Initialize() {
  if (_isInitialized) return;
  // Set before the work and kept even when no skeleton is found, so the lookup is not repeated and
  // later calls just meet null.
  _isInitialized = true;
  _skeletonGraphic = GetComponent<Engine::SkeletonGraphic>();
  _skeletonAnimation = GetComponent<Engine::SkeletonAnimation>();
  if (Engine::SkeletonComponent* driven = Driven()) driven->Initialize(false);

  _animEndCallback = nullptr;
  _customEventCallback = nullptr;

  Engine::AnimationState* state = State();
  if (!state) return;
  // The handlers capture this, so the subscriptions are held in members of the same component.
  _onEvent = state->Event.Subscribe(
      [this](Engine::TrackEntry& entry, const Engine::EventData& event) { HandleAnimationStateEvent(entry, event); });
  _onStart = state->Start.Subscribe([this](Engine::TrackEntry& entry) { OnSpineAnimationStart(entry); });
  _onInterrupt = state->Interrupt.Subscribe([this](Engine::TrackEntry& entry) { OnSpineAnimationInterrupt(entry); });
  _onEnd = state->End.Subscribe([this](Engine::TrackEntry& entry) { OnSpineAnimationEnd(entry); });
  _onDispose = state->Dispose.Subscribe([this](Engine::TrackEntry& entry) { OnSpineAnimationDispose(entry); });
  _onComplete = state->Complete.Subscribe([this](Engine::TrackEntry& entry) { OnSpineAnimationComplete(entry); });
}

bool SpineController::CanAnimate(const std::string& animationName, bool debug) {
  if (animationName.empty()) {
    Engine::Debug::LogWarning("Animation name cannot be null or empty");
    return false;
  }
  if (!State()) {
    Engine::Debug::LogWarning("Animation state cannot be reached");
    return false;
  }
  if (debug) Engine::Debug::LogWarning("animationName: " + animationName);
  return true;
}

void SpineController::SetAnimation(const std::string& animationName, int trackIndex, float startTime, bool loop,
                                   Callback callback, Callback customCallback, bool debug) {
  EnsureInitialized();
  ++_playGeneration;
  if (!CanAnimate(animationName, debug)) {
    // CanAnimate fails for two reasons, told apart here. An empty name leaves the current
    // animation and its callbacks as they are and drops the new callbacks; an unreachable state
    // ends the request through EndAtOnce.
    if (!animationName.empty()) EndAtOnce(std::move(callback), std::move(customCallback), true);
    return;
  }
  ClearAllAnimations();
  std::shared_ptr<Engine::TrackEntry> entry = State()->SetAnimation(trackIndex, animationName, loop);
  if (!entry) {
    // An unknown name: the runtime has warned, and nothing plays.
    EndAtOnce(std::move(callback), std::move(customCallback), true);
    return;
  }
  entry->animationStart = startTime;
  _animEndCallback = std::move(callback);
  _customEventCallback = std::move(customCallback);
  // Stored only after the old tracks were cleared, because the dispose handler sets this field to
  // -1 and would otherwise wipe the new value.
  _currentTrack = entry->TrackIndex();
}

// Does not raise _playGeneration, so queueing leaves callbacks already waiting in EndAtOnce valid.
void SpineController::AddAnimation(const std::string& animationName, int trackIndex, bool loop, float mixDuration,
                                   Callback callback, bool debug) {
  EnsureInitialized();
  if (!CanAnimate(animationName, debug)) {
    if (!animationName.empty() && callback) EndAtOnce(std::move(callback), nullptr, false);
    return;
  }
  std::shared_ptr<Engine::TrackEntry> entry = State()->AddAnimation(trackIndex, animationName, loop, 0);
  if (!entry) {
    if (callback) EndAtOnce(std::move(callback), nullptr, false);
    return;
  }
  entry->mixDuration = mixDuration;
  if (!callback) return;
  if (_animEndCallback)
    Engine::Debug::LogWarning("Previous animation end callback is replaced. This may lead to unintended results.");
  // One callback serves the whole state, not one per entry: it is in force from now on, before the
  // queued animation starts.
  _animEndCallback = std::move(callback);
}

void SpineController::EndAtOnce(Callback callback, Callback customCallback, bool replacesCurrent) {
  if (replacesCurrent) {
    _animEndCallback = nullptr;
    _customEventCallback = nullptr;
    _currentTrack = -1;
  }
  // A skeleton that is missing or lacks the animation plays nothing, so nothing would ever call
  // back: the animation ends at once, on the next frame, so that no caller waits for it for ever.
  // An animation set before then takes over and drops these callbacks.
  const int generation = _playGeneration;
  // The generation is captured by value. If SetAnimation raised it to 5 and another call makes it
  // 6 before the next frame, 5 != 6 and neither callback runs.
  auto end = [this, generation, callback = std::move(callback), customCallback = std::move(customCallback)] {
    if (generation != _playGeneration) return;
    if (customCallback) customCallback();
    // Checked again because the custom callback may itself call SetAnimation, which makes this
    // completion obsolete.
    if (callback && generation == _playGeneration) callback();
  };
  // A disabled or inactive component does not wait a frame: the callbacks then run inside this
  // call, before SetAnimation or AddAnimation returns.
  if (isActiveAndEnabled()) StartCoroutine(NextFrameThen(std::move(end)));
  else end();
}

void SpineController::SetEmptyAnimation(int trackIndex, float mixDuration, float delay) {
  EnsureInitialized();
  Engine::AnimationState* state = State();
  if (!state) {
    Engine::Debug::LogWarning("Animation state cannot be reached");
    return;
  }
  state->AddEmptyAnimation(trackIndex, mixDuration, delay);
}

void SpineController::ClearAllAnimations() {
  EnsureInitialized();
  if (Engine::AnimationState* state = State()) state->ClearTracks();
}

void SpineController::ClearCurrentTrack() {
  EnsureInitialized();
  // -1 means no track is remembered, and must not reach ClearTrack as an index.
  if (_currentTrack == -1) return;
  if (Engine::AnimationState* state = State()) state->ClearTrack(_currentTrack);
}

void SpineController::SetSkin(const std::string& skinName) {
  EnsureInitialized();
  Engine::Skeleton* skeleton = GetSkeletonOf();
  if (!skeleton) return;
  skeleton->SetSkin(skinName);
  // Has to follow SetSkin: resetting the slots makes them take their attachments from the new skin
  // instead of keeping those of the old one. Driven() below cannot be null, as the skeleton came
  // from it.
  skeleton->SetSlotsToSetupPose();
  // Refresh the drawing now, so that the new skin shows in this frame.
  Driven()->LateUpdate();
}

float SpineController::GetAnimationDuration(const std::string& animName) {
  EnsureInitialized();
  Engine::Skeleton* skeleton = GetSkeletonOf();
  // A missing skeleton gives 0 without a warning, unlike an unknown name.
  if (!skeleton) return 0;
  if (!skeleton->Data().FindAnimation(animName)) {
    Engine::Debug::LogWarning(Engine::Format("Animation {0} is not in skeleton {1}", animName, skeleton->Data().name));
    return 0;
  }
  return skeleton->Data().GetAnimationDuration(animName);
}

void SpineController::SetColor(Engine::Color col) {
  EnsureInitialized();
  if (Engine::Skeleton* skeleton = GetSkeletonOf()) skeleton->color = col;
}

Engine::Color SpineController::GetColor() {
  EnsureInitialized();
  Engine::Skeleton* skeleton = GetSkeletonOf();
  return skeleton ? skeleton->color : Engine::Color::white();
}

void SpineController::SetTimeScale(float scale) {
  EnsureInitialized();
  if (Engine::SkeletonComponent* driven = Driven()) driven->timeScale = scale;
}

// Does not trigger initialisation, unlike the other setters, so an order can be given early.
// Without a world skeleton the call has no effect.
void SpineController::SetSpriteOrder(int order) {
  if (_ui) {
    Engine::Debug::LogWarning("Order cannot be changed in UI animations");
    return;
  }
  // Before initialisation the world skeleton is looked up on the spot.
  Engine::SkeletonAnimation* world =
      _isInitialized ? _skeletonAnimation.get() : GetComponent<Engine::SkeletonAnimation>();
  if (world) world->sortingOrder = order;
}

// Negates the current scale rather than setting a direction: 1.5 becomes -1.5, and a second call
// restores 1.5.
void SpineController::FlipAnimationX() { transform()->localScale.x = -transform()->localScale.x; }

void SpineController::FlipAnimationY() { transform()->localScale.y = -transform()->localScale.y; }

// The stored callback stays in place after the run. Since a copy is called, a counter captured by
// value inside it would not advance from one completion to the next.
void SpineController::AnimationComplete() {
  Callback callback = _animEndCallback;  // a copy: the callback may replace itself
  if (callback) callback();
}

void SpineController::HandleAnimationStateEvent(Engine::TrackEntry& entry, const Engine::EventData& event) {
  (void)entry;
  (void)event;
  // Taken out before it runs, so that a callback set from inside it is kept for the next event.
  Callback callback = std::move(_customEventCallback);
  // A moved-from std::function is left in an unspecified state, so it is emptied explicitly to
  // keep the callback from running twice.
  _customEventCallback = nullptr;
  if (callback) callback();
}

void SpineController::OnSpineAnimationStart(Engine::TrackEntry& entry) { (void)entry; }

void SpineController::OnSpineAnimationInterrupt(Engine::TrackEntry& entry) { (void)entry; }

void SpineController::OnSpineAnimationEnd(Engine::TrackEntry& entry) { (void)entry; }

void SpineController::OnSpineAnimationDispose(Engine::TrackEntry& entry) {
  (void)entry;
  _currentTrack = -1;
}

// The entry is not examined, so a completion on track 1 runs the same callback as one on track 0.
void SpineController::OnSpineAnimationComplete(Engine::TrackEntry& entry) {
  (void)entry;
  AnimationComplete();
}

}  // namespace MF
