#pragma once
// Scenes registered by build index and name, each made by a builder function.
// Loads happen at the end of the frame in which they were asked for; background loads advance
// over frames and hold at 0.9 progress until their activation is allowed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/Event.h"

namespace Engine {

class World;

// A loaded scene, as the game sees it.
struct Scene {
  int buildIndex = -1;
  std::string name;
  bool IsValid() const { return buildIndex >= 0; }
  bool operator==(const Scene&) const = default;
};

enum class LoadSceneMode { Single, Additive };

// Progress of a background load.
class AsyncOperation {
 public:
  // 0 to 0.9 while loading, 1 once the scene is active.
  float progress = 0;
  // True once the scene is active.
  bool isDone = false;
  // While false, the load stops at 0.9 and the scene is not activated.
  bool allowSceneActivation = true;
  // Called once when the load is done.
  std::function<void(AsyncOperation&)> completed;

 private:
  friend class SceneManager;
  int _target = -1;
  int _framesLoading = 0;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;

  explicit SceneManager(World& world) : _world(world) {}

  // Registers a scene of the current world under a build index and a name.
  static void RegisterScene(int buildIndex, const std::string& name, Builder builder);
  // Replaces the current scene at the end of this frame.
  static void LoadScene(int buildIndex);
  static void LoadScene(const std::string& name);
  // Starts a background load; the scene replaces the current one once done and allowed.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  // The scene that is loaded now.
  static Scene GetActiveScene();
  // Number of registered scenes.
  static int sceneCountInBuildSettings();

  // Raised after a scene's objects have been built and awoken, before their Start.
  static inline Event<Scene, LoadSceneMode> sceneLoaded;

  // True from the moment a scene was built until the next frame begins: its components have not
  // started yet, so a frame drawn now would show the screen half set up.
  bool ActivatedThisFrame() const { return _activatedThisFrame; }

  // Frame hooks called by the world.
  void BeginFrame() { _activatedThisFrame = false; }
  void AdvanceAsyncLoads();
  void ApplyPendingLoad();

 private:
  struct Entry {
    int buildIndex;
    std::string name;
    Builder builder;
  };
  int IndexOf(const std::string& name) const;
  const Entry* Find(int buildIndex) const;
  void Activate(int buildIndex);
  static SceneManager& Current();

  World& _world;
  std::vector<Entry> _entries;
  Scene _active;
  int _pendingLoad = -1;
  bool _activatedThisFrame = false;
  std::vector<std::shared_ptr<AsyncOperation>> _asyncLoads;
};

}  // namespace Engine
