/*
 * Drives the frame and the lives of game objects and components. Step advances the clocks, then
 * runs each phase, while RegisterComponent and ApplyComponentState carry a component through
 * Awake, OnEnable and Start. Destruction has two stages: Destroy marks and queues, and
 * FlushDestroyed later calls the callbacks and frees. The lists of behaviours, starts and
 * destroyed objects hold raw pointers, so they rely on memory being released only in
 * FlushDestroyed, after they have been purged.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/routine/InvokeScheduler.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameClock.h"
#include "engine/time/WallClock.h"

namespace Engine {

namespace {
// How far, as a share of the fixed step, game time and the fixed clock may differ and still count
// as level: well above a float's rounding of the step, far below any real difference.
constexpr double kFixedStepTolerance = 1e-6;

// Runs a lifecycle callback; an exception is logged and the frame goes on.
template <class F>
void Guarded(F&& f) {
  // Only exceptions derived from std::exception stop here; any other type passes through to the
  // caller.
  try {
    f();
  } catch (const std::exception& e) {
    Debug::LogException(e);
  }
}
}  // namespace

World::World(WorldSettings settings)
    : _frameClock(settings.frameClock ? settings.frameClock : std::make_shared<FixedFrameClock>()),
      _wallClock(settings.wallClock ? settings.wallClock : std::make_shared<SystemWallClock>()) {
  // Worlds nest: the one that was current is remembered and becomes current again when this one is
  // destroyed.
  _previous = s_current;
  s_current = this;
  _routines = std::make_unique<RoutineScheduler>(*this);
  _invokes = std::make_unique<InvokeScheduler>(*this);
  _scenes = std::make_unique<SceneManager>(*this);
  // The dispatcher and the random source are shared by the process, so a new world resets them for
  // everyone.
  MainThreadDispatcher::Clear();
  Random::InitState(settings.randomSeed);
  Random::SetSource(nullptr);
}

World::~World() {
  // From here ApplyComponentState returns at once, so callbacks run during teardown cannot awake
  // or enable anything.
  _tearingDown = true;
  // Destroying the roots is enough, since MarkDestroyed reaches their children. Destroy only marks
  // and queues, so _objects does not change under the loop.
  for (auto& go : _objects)
    if (!go->IsDestroyed() && !go->transform()->parent()) Destroy(go.get());
  FlushDestroyed();
  _routines->Clear();
  _objects.clear();
  while (!_services.empty()) _services.pop_back();
  _hooks.clear();
  // Restored last, so destroy callbacks and service destructors still find this world through
  // Current.
  s_current = _previous;
}

World& World::Current() {
  if (!s_current) throw std::logic_error("No engine world exists");
  return *s_current;
}

void World::SetWallClock(std::shared_ptr<IWallClock> clock) { _wallClock = std::move(clock); }
void World::SetFrameClock(std::shared_ptr<IFrameClock> clock) { _frameClock = std::move(clock); }

int World::AddFrameHook(FramePhase phase, std::function<void()> hook) {
  _hooks.push_back({_nextHookId, phase, std::move(hook)});
  return _nextHookId++;
}

// Blanks the function instead of erasing the entry, because RunHooks may be walking the list by
// index. The entry goes at the end of the next RunHooks.
void World::RemoveFrameHook(int id) {
  for (auto& h : _hooks)
    if (h.id == id) h.fn = nullptr;
}

void World::RunHooks(FramePhase phase) {
  // The size is read again on each turn, so a hook added for the phase now running is called in
  // this same pass.
  for (size_t i = 0; i < _hooks.size(); ++i) {
    if (_hooks[i].phase != phase || !_hooks[i].fn) continue;
    auto fn = _hooks[i].fn;  // a hook may add hooks
    Guarded(fn);
  }
  std::erase_if(_hooks, [](const Hook& h) { return !h.fn; });
}

void World::Step() { Step(_frameClock->NextFrameDelta()); }

void World::Step(double unscaledDelta) {
  World* outer = s_current;
  s_current = this;
  TimeState& t = _time;
  t.frameCount++;
  t.unscaledDeltaTime = std::max(0.0, unscaledDelta);
  // The cap applies before the scale. With a maximum of 0.1 and a scale of 2, a 0.5 s frame adds
  // 0.2 to time but 0.5 to unscaledTime.
  t.deltaTime = std::min(t.unscaledDeltaTime, t.maximumDeltaTime) * t.timeScale;
  t.time += t.deltaTime;
  t.unscaledTime += t.unscaledDeltaTime;

  _phase = FramePhase::Input;
  _scenes->BeginFrame();
  MainThreadDispatcher::Drain();
  _scenes->AdvanceAsyncLoads();
  RunHooks(FramePhase::Input);

  _phase = FramePhase::Fixed;
  // FixedUpdate skips components that have not started, so starts come first. The pass before
  // Update picks up what the fixed steps created.
  RunPendingStarts();
  // Fixed steps catch up with game time. The step is usually set as a float, so it is not exactly
  // a frame's length even when meant to be: a remainder within that rounding counts as none, or
  // the two clocks would drift apart and, some seconds in, a frame would run no step or two.
  const double frameDelta = t.deltaTime;
  const double tolerance = t.fixedDeltaTime * kFixedStepTolerance;
  _fixedBacklog += frameDelta;
  // With a step of 0.02 and a frame of 0.05 from an empty backlog, two steps run and 0.01 is
  // carried over. The test for a positive step keeps a zero step from looping forever.
  while (t.fixedDeltaTime > 0 && _fixedBacklog >= t.fixedDeltaTime - tolerance) {
    _fixedBacklog -= t.fixedDeltaTime;
    t.fixedTime += t.fixedDeltaTime;
    t.fixedStepCount++;
    t.inFixedStep = true;
    // Code in the fixed step reads the step length as deltaTime. The frame's own value is put back
    // before the routines run.
    t.deltaTime = t.fixedDeltaTime;
    ForEachBehaviour([](Component* c) { c->FixedUpdate(); });
    RunHooks(FramePhase::Fixed);
    t.inFixedStep = false;
    t.deltaTime = frameDelta;
    _routines->RunFixedPhase();
  }
  // A step accepted within the tolerance can leave a tiny remainder, even a negative one; zeroing
  // it keeps such errors from adding up.
  if (std::abs(_fixedBacklog) <= tolerance) _fixedBacklog = 0;

  _phase = FramePhase::Update;
  RunPendingStarts();
  ForEachBehaviour([](Component* c) { c->Update(); });
  RunHooks(FramePhase::Update);

  _phase = FramePhase::Routines;
  _routines->RunFramePhase();

  _phase = FramePhase::Tweens;
  RunHooks(FramePhase::Tweens);
  _invokes->Run();
  // This only marks the objects, yet that is enough for LateUpdate to skip them in this frame;
  // they are freed in the Destroy phase.
  RunDelayedDestroys();

  _phase = FramePhase::LateUpdate;
  ForEachBehaviour([](Component* c) { c->LateUpdate(); });
  RunHooks(FramePhase::LateUpdate);

  _phase = FramePhase::EndOfFrame;
  _routines->RunEndOfFramePhase();
  RunHooks(FramePhase::EndOfFrame);

  _phase = FramePhase::Destroy;
  FlushDestroyed();
  _scenes->ApplyPendingLoad();

  _phase = FramePhase::Draw;
  RunHooks(FramePhase::Draw);
  _phase = FramePhase::Idle;
  s_current = outer;
}

template <class F>
void World::ForEachBehaviour(F&& call) {
  // Components added during the loop wait for the next frame (they have not started yet).
  const size_t n = _behaviours.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = _behaviours[i];
    if (c->_destroyed || !c->_started || !c->_enabled || !c->_gameObject->activeInHierarchy()) continue;
    Guarded([&] { call(c); });
  }
}

void World::RunPendingStarts() {
  if (_pendingStart.empty()) return;
  // Starts may create components; those start in the same pass.
  for (size_t i = 0; i < _pendingStart.size(); ++i) {
    Component* c = _pendingStart[i];
    // Inactive or disabled components are passed over but stay in the list, so they start in a
    // later pass once they are active and enabled.
    if (c->_destroyed || c->_started || !c->_enabled || !c->_gameObject->activeInHierarchy()) continue;
    // Set before the call, so Start runs once even if it throws or leads to another pass.
    c->_started = true;
    c->_pendingStart = false;
    Guarded([&] { c->Start(); });
  }
  std::erase_if(_pendingStart, [](Component* c) { return c->_destroyed || c->_started; });
}

GameObject* World::AddObject(std::shared_ptr<GameObject> go) {
  // _scenes is still null while the constructor is building the scene manager; an object made then
  // gets index -1.
  go->_sceneIndex = _scenes ? ActiveSceneIndex() : -1;
  _objects.push_back(go);
  return go.get();
}

int World::ActiveSceneIndex() const { return _scenes->GetActiveScene().buildIndex; }

void World::RegisterComponent(Component* c) {
  c->_order = _nextOrder++;
  // Transforms are left out, so they get none of the per-frame callbacks.
  if (!dynamic_cast<Transform*>(c)) _behaviours.push_back(c);
  if (_buildDepth > 0) _pendingAwake.push_back(c);
  else ApplyComponentState(c);
}

void World::EndBuild() {
  // With two nested builds, the first EndBuild takes the depth from 2 to 1 and returns; the second
  // reaches 0 and awakes everything collected.
  if (--_buildDepth > 0) return;
  // Moved out first, because an Awake may open a build of its own and add to _pendingAwake.
  auto pending = std::move(_pendingAwake);
  _pendingAwake.clear();
  for (Component* c : pending) ApplyComponentState(c);
}

// Brings a component in line with its object's activity and its own enabled flag. Repeated calls
// are harmless: Awake runs once, and _enableCalled makes OnEnable and OnDisable alternate.
void World::ApplyComponentState(Component* c) {
  if (c->_destroyed || _tearingDown) return;
  const bool active = c->_gameObject->activeInHierarchy();
  if (active && !c->_awoken) {
    if (_buildDepth > 0) return;  // the outermost EndBuild awakes it
    c->_awoken = true;
    Guarded([&] { c->Awake(); });
    if (c->_destroyed) return;
    if (!dynamic_cast<Transform*>(c)) {
      c->_pendingStart = true;
      _pendingStart.push_back(c);
    }
  }
  // _enabled is read after Awake, so a component that disables itself there gets no OnEnable.
  const bool shouldEnable = active && c->_enabled && c->_awoken;
  if (shouldEnable && !c->_enableCalled) {
    c->_enableCalled = true;
    Guarded([&] { c->OnEnable(); });
  } else if (!shouldEnable && c->_enableCalled) {
    c->_enableCalled = false;
    c->EndEnabledSubscriptions();
    Guarded([&] { c->OnDisable(); });
  }
}

void World::RefreshActive(GameObject* go) {
  if (go->_destroyed) return;
  const bool active = go->activeInHierarchy();
  auto comps = go->_components;  // callbacks may add components
  for (auto& c : comps) {
    if (!active) _routines->StopAll(c.get());  // routines end with their object's activity
    ApplyComponentState(c.get());
  }
  // Copied because callbacks may move children to another parent while this walks them.
  auto children = go->transform()->children();
  for (Transform* child : children) RefreshActive(child->gameObject());
}

void World::SendApplicationPause(bool paused) {
  ForEachBehaviour([paused](Component* c) { c->OnApplicationPause(paused); });
}

void World::SendApplicationQuit() {
  ForEachBehaviour([](Component* c) { c->OnApplicationQuit(); });
}

// Marks the whole subtree at once and stops its routines and invokes, so none of them fire between
// the mark and the release.
void World::MarkDestroyed(GameObject* go) {
  go->_destroyed = true;
  for (auto& c : go->_components) {
    c->_destroyed = true;
    _routines->StopAll(c.get());
    _invokes->Cancel(c.get());
  }
  for (Transform* child : go->transform()->children())
    if (!child->gameObject()->_destroyed) MarkDestroyed(child->gameObject());
}

void World::Destroy(Object* obj) {
  // An object already marked is not queued again. Children marked along with a parent are not
  // queued either; CallDestroyCallbacks reaches them through the hierarchy.
  if (!obj || obj->_destroyed) return;
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    MarkDestroyed(go);
  } else if (auto* c = dynamic_cast<Component*>(obj)) {
    if (dynamic_cast<Transform*>(c)) {
      Debug::LogError("Destroying the transform component is not permitted. Destroy the game object instead.");
      return;
    }
    c->_destroyed = true;
    _routines->StopAll(c);
    _invokes->Cancel(c);
  } else {
    return;
  }
  _destroyQueue.push_back(obj);
  _anyDestroyed = true;
}

void World::DestroyAfter(Object* obj, double delay) {
  if (!obj) return;
  if (delay <= 0) {
    Destroy(obj);
    return;
  }
  // The weak pointer lets the object die earlier by other means. The due time is in game time: a
  // delay of 3 asked at 10 falls due at 13, and waits longer if time is scaled down.
  _delayedDestroys.push_back({obj->weak_from_this(), _time.time + delay});
}

void World::RunDelayedDestroys() {
  if (_delayedDestroys.empty()) return;
  // Entries still waiting move to the front; due and expired ones go to the back. The small margin
  // makes 12.9999995 count as 13 despite rounding. The order among due entries is not kept.
  auto due = std::partition(_delayedDestroys.begin(), _delayedDestroys.end(),
                            [&](const DelayedDestroy& d) { return d.at > _time.time + 1e-6 && !d.target.expired(); });
  std::vector<DelayedDestroy> run(due, _delayedDestroys.end());
  _delayedDestroys.erase(due, _delayedDestroys.end());
  for (auto& d : run)
    if (auto o = d.target.lock()) Destroy(o.get());
}

// Every enabled component of the object gets OnDisable before the first OnDestroy, and a parent is
// handled before its children.
void World::CallDestroyCallbacks(GameObject* go) {
  for (auto& c : go->_components)
    if (c->_enableCalled) {
      c->_enableCalled = false;
      c->EndEnabledSubscriptions();
      Guarded([&] { c->OnDisable(); });
    }
  for (auto& c : go->_components) {
    // Components that never awoke get no OnDestroy. The exchange keeps it to one call when an
    // object is reached both from the queue and through its parent.
    if (c->_awoken && !std::exchange(c->_destroyNotified, true)) Guarded([&] { c->OnDestroy(); });
    c->EndEnabledSubscriptions();
  }
  auto children = go->transform()->children();
  for (Transform* child : children) CallDestroyCallbacks(child->gameObject());
}

void World::FlushDestroyed() {
  if (!_anyDestroyed) return;
  // OnDestroy may destroy more; keep going until the queue is empty.
  while (!_destroyQueue.empty()) {
    // The batch is taken out so that a Destroy made in a callback lands in a fresh queue, handled
    // by the next turn of the loop.
    auto queue = std::move(_destroyQueue);
    _destroyQueue.clear();
    for (Object* obj : queue) {
      if (auto* go = dynamic_cast<GameObject*>(obj)) {
        // Objects put under it after its Destroy (in the same frame) go with it: left behind, they
        // would keep a parent pointer to freed memory.
        MarkDestroyed(go);
        CallDestroyCallbacks(go);
        Transform* parent = go->transform()->parent();
        // A surviving parent must drop its pointer to this child. When the parent is destroyed
        // too, both are released together and the link can stay.
        if (parent && !parent->gameObject()->_destroyed) go->transform()->DetachFromParent();
      } else if (auto* c = static_cast<Component*>(obj)) {
        if (c->_enableCalled) {
          c->_enableCalled = false;
          c->EndEnabledSubscriptions();
          Guarded([&] { c->OnDisable(); });
        }
        if (c->_awoken && !std::exchange(c->_destroyNotified, true)) Guarded([&] { c->OnDestroy(); });
        c->EndEnabledSubscriptions();
      }
    }
  }
  _anyDestroyed = false;
  // These lists must be purged before anything is freed, since the tests read _destroyed through
  // raw pointers.
  std::erase_if(_behaviours, [](Component* c) { return c->_destroyed; });
  std::erase_if(_pendingStart, [](Component* c) { return c->_destroyed; });
  std::erase_if(_pendingAwake, [](Component* c) { return c->_destroyed; });
  // Free in two steps: first drop destroyed components from live objects, then whole objects.
  std::vector<std::shared_ptr<GameObject>> freed;
  for (auto& go : _objects) {
    if (go->_destroyed) {
      // The extra owner keeps objects alive while _objects is being compacted, so their
      // destructors run only at the clear below.
      freed.push_back(go);
      continue;
    }
    std::erase_if(go->_components, [](const std::shared_ptr<Component>& c) { return c->_destroyed; });
  }
  std::erase_if(_objects, [](const std::shared_ptr<GameObject>& go) { return go->_destroyed; });
  freed.clear();
}

void World::DestroySceneObjects() {
  // Only a root's _persistent flag counts; a child shares the fate of its root.
  for (auto& go : _objects)
    if (!go->_destroyed && !go->_persistent && !go->transform()->parent()) Destroy(go.get());
  FlushDestroyed();
}

}  // namespace Engine
