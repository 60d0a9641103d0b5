#pragma once
// The world: every live object, the clocks, the routines, delayed calls and scenes, and the frame.
//
// Frame order (one call of Step):
//   1. Input: main-thread dispatcher, input and UI event hooks
//   2. Pending Start calls, then fixed steps (FixedUpdate, then routines waiting for a fixed step)
//   3. Pending Start calls, then Update
//   4. Routines (next frame, seconds, conditions, other routines)
//   5. Tweens and delayed calls (hooks of the Tweens phase, Invoke, delayed Destroy)
//   6. LateUpdate
//   7. End-of-frame routines
//   8. Destruction of dead objects (OnDisable, OnDestroy, free), then a pending scene load
//   9. Drawing hooks (window only)
// One world is current at a time; the static facades (Time, GameObject::Find, Destroy...) use it.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/time/Time.h"

namespace Engine {

class Component;
class GameObject;
class Object;
class Transform;
class IFrameClock;
class IWallClock;
class RoutineScheduler;
class InvokeScheduler;
class SceneManager;

// The stages of a frame, in order.
enum class FramePhase { Idle, Input, Fixed, Update, Routines, Tweens, LateUpdate, EndOfFrame, Destroy, Draw };

// What a world is made with.
struct WorldSettings {
  std::shared_ptr<IFrameClock> frameClock;  // default: fixed 1/60 s
  std::shared_ptr<IWallClock> wallClock;    // default: the system clock
  unsigned randomSeed = 12345;
};

class World {
 public:
  explicit World(WorldSettings settings = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The current world; it is an error to ask when there is none.
  static World& Current();
  // The current world or nullptr.
  static World* TryCurrent() { return s_current; }

  // Runs one frame whose length comes from the frame clock.
  void Step();
  // Runs one frame of the given unscaled length.
  void Step(double unscaledDelta);

  TimeState& GetTime() { return _time; }
  FramePhase Phase() const { return _phase; }
  IWallClock& GetWallClock() { return *_wallClock; }
  void SetWallClock(std::shared_ptr<IWallClock> clock);
  IFrameClock& GetFrameClock() { return *_frameClock; }
  void SetFrameClock(std::shared_ptr<IFrameClock> clock);

  RoutineScheduler& Routines() { return *_routines; }
  InvokeScheduler& Invokes() { return *_invokes; }
  SceneManager& Scenes() { return *_scenes; }

  // Adds a function run at a phase of every frame, in the order added; returns an id.
  int AddFrameHook(FramePhase phase, std::function<void()> hook);
  void RemoveFrameHook(int id);

  // A per-world service of type T, made on first use with T(World&), destroyed with the world
  // after every object (in reverse order of creation).
  template <class T>
  T& Service() {
    for (auto& s : _services)
      if (s.type == std::type_index(typeid(T))) return *static_cast<T*>(s.ptr.get());
    auto p = std::make_shared<T>(*this);
    _services.push_back({std::type_index(typeid(T)), p});
    return *p;
  }

  // Defers Awake/OnEnable of new components until the outermost EndBuild (scenes, templates).
  void BeginBuild() { ++_buildDepth; }
  void EndBuild();

  // Live objects in creation order (destroyed ones are skipped by callers).
  const std::vector<std::shared_ptr<GameObject>>& Objects() const { return _objects; }
  // Tells every component the app went to the background (true) or came back (false).
  void SendApplicationPause(bool paused);
  // Tells every component the app is quitting.
  void SendApplicationQuit();

  // Destruction, normally through Object::Destroy.
  void Destroy(Object* obj);
  void DestroyAfter(Object* obj, double delay);
  // Frees every object marked destroyed now (normally at the end of the frame).
  void FlushDestroyed();
  // Destroys every object not kept across loads (a scene change).
  void DestroySceneObjects();

  // Internal: object creation and activation bookkeeping.
  GameObject* AddObject(std::shared_ptr<GameObject> go);
  void RegisterComponent(Component* c);
  void RefreshActive(GameObject* go);
  void ApplyComponentState(Component* c);
  int ActiveSceneIndex() const;

 private:
  void RunHooks(FramePhase phase);
  void RunPendingStarts();
  template <class F>
  void ForEachBehaviour(F&& call);
  void MarkDestroyed(GameObject* go);
  void CallDestroyCallbacks(GameObject* go);
  void RunDelayedDestroys();

  static inline World* s_current = nullptr;
  World* _previous = nullptr;

  TimeState _time;
  FramePhase _phase = FramePhase::Idle;
  std::shared_ptr<IFrameClock> _frameClock;
  std::shared_ptr<IWallClock> _wallClock;
  std::unique_ptr<RoutineScheduler> _routines;
  std::unique_ptr<InvokeScheduler> _invokes;
  std::unique_ptr<SceneManager> _scenes;

  struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
  };
  std::vector<Hook> _hooks;
  int _nextHookId = 1;
  struct ServiceEntry {
    std::type_index type;
    std::shared_ptr<void> ptr;
  };
  std::vector<ServiceEntry> _services;

  std::vector<std::shared_ptr<GameObject>> _objects;
  std::vector<Component*> _behaviours;    // every non-transform component, creation order
  std::vector<Component*> _pendingAwake;  // created while building
  std::vector<Component*> _pendingStart;
  std::vector<Object*> _destroyQueue;
  struct DelayedDestroy {
    std::weak_ptr<Object> target;
    double at;
  };
  std::vector<DelayedDestroy> _delayedDestroys;
  double _fixedBacklog = 0;  // game time not yet covered by fixed steps
  uint64_t _nextOrder = 0;
  int _buildDepth = 0;
  bool _anyDestroyed = false;
  bool _tearingDown = false;
};

}  // namespace Engine
