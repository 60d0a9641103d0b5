/*
 * Keeps a table of scene builders and swaps the active scene in two stages. Load requests only
 * record a target or queue an operation; ApplyPendingLoad later picks one target and Activate
 * tears down the old objects and runs the builder. Background loads count frames in
 * AdvanceAsyncLoads, and only the operation at the front of the queue moves.
 */
#include "engine/scene/SceneManager.h"

#include <stdexcept>

#include "engine/core/StringFormat.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace Engine {

namespace {
// Frames a background load takes to reach 0.9; the builder itself runs at activation.
constexpr int kLoadFrames = 3;
// Where a load whose activation is held stops.
constexpr float kHeldProgress = 0.9f;
}  // namespace

SceneManager& SceneManager::Current() { return World::Current().Scenes(); }

void SceneManager::RegisterScene(int buildIndex, const std::string& name, Builder builder) {
  auto& m = Current();
  // Registering an index again replaces its entry. Names are not checked, so with a shared name
  // IndexOf finds the entry registered earliest.
  std::erase_if(m._entries, [&](const Entry& e) { return e.buildIndex == buildIndex; });
  m._entries.push_back({buildIndex, name, std::move(builder)});
}

int SceneManager::IndexOf(const std::string& name) const {
  for (auto& e : _entries)
    if (e.name == name) return e.buildIndex;
  return -1;
}

// The pointer goes into _entries, so registering a scene can invalidate it.
const SceneManager::Entry* SceneManager::Find(int buildIndex) const {
  for (auto& e : _entries)
    if (e.buildIndex == buildIndex) return &e;
  return nullptr;
}

void SceneManager::LoadScene(int buildIndex) {
  auto& m = Current();
  if (!m.Find(buildIndex)) {
    Debug::LogError(Format("Scene with build index {0} couldn't be loaded because it is not registered.", buildIndex));
    return;
  }
  // A single slot: a second request before the load is applied replaces the first.
  m._pendingLoad = buildIndex;
}

void SceneManager::LoadScene(const std::string& name) {
  int index = Current().IndexOf(name);
  if (index < 0) {
    Debug::LogError(Format("Scene '{0}' couldn't be loaded because it is not registered.", name));
    return;
  }
  LoadScene(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  auto& m = Current();
  if (!m.Find(buildIndex)) {
    Debug::LogError(Format("Scene with build index {0} couldn't be loaded because it is not registered.", buildIndex));
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->_target = buildIndex;
  m._asyncLoads.push_back(op);
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  int index = Current().IndexOf(name);
  if (index < 0) {
    Debug::LogError(Format("Scene '{0}' couldn't be loaded because it is not registered.", name));
    return nullptr;
  }
  return LoadSceneAsync(index);
}

Scene SceneManager::GetActiveScene() { return Current()._active; }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Current()._entries.size()); }

void SceneManager::AdvanceAsyncLoads() {
  // Loads proceed one at a time, in the order they were asked for.
  if (_asyncLoads.empty()) return;
  auto& op = _asyncLoads.front();
  // With three load frames, progress goes 0.3, 0.6, 0.9 and then stays there until activation.
  if (op->_framesLoading < kLoadFrames) {
    ++op->_framesLoading;
    // A held load reports exactly 0.9, so callers can test for it; the product alone rounds below.
    op->progress = op->_framesLoading >= kLoadFrames
                       ? kHeldProgress
                       : kHeldProgress * static_cast<float>(op->_framesLoading) / kLoadFrames;
  }
}

void SceneManager::ApplyPendingLoad() {
  // Emptied before activation, so a LoadScene call made by the builder or a sceneLoaded listener
  // is kept for the next call.
  int target = std::exchange(_pendingLoad, -1);
  std::shared_ptr<AsyncOperation> done;
  // A direct load goes first; the queued operation stays in place and can replace that scene on a
  // later call.
  if (target < 0 && !_asyncLoads.empty()) {
    auto& op = _asyncLoads.front();
    // A front operation whose activation is held also holds back every load queued behind it.
    if (op->_framesLoading >= kLoadFrames && op->allowSceneActivation) {
      target = op->_target;
      // Copied before the erase, which destroys the element that op refers to.
      done = op;
      _asyncLoads.erase(_asyncLoads.begin());
    }
  }
  if (target < 0) return;
  Activate(target);
  if (done) {
    // Set after activation, so sceneLoaded listeners still see the operation unfinished, while its
    // completed callback sees it done.
    done->progress = 1;
    done->isDone = true;
    if (done->completed) done->completed(*done);
  }
}

void SceneManager::Activate(int buildIndex) {
  const Entry* e = Find(buildIndex);
  if (!e) return;
  Builder builder = e->builder;  // the builder may register scenes
  Scene scene{e->buildIndex, e->name};
  _world.DestroySceneObjects();
  // Set before the builder runs, so GetActiveScene already returns the new scene inside it.
  _active = scene;
  _world.BeginBuild();
  try {
    if (builder) builder();
  } catch (const std::exception& ex) {
    // A builder that throws leaves a partly built scene active; the build is still closed and
    // sceneLoaded still raised.
    Debug::LogError(Format("Building scene '{0}' failed: {1}", scene.name, ex.what()));
  }
  _world.EndBuild();
  _activatedThisFrame = true;
  sceneLoaded.Invoke(scene, LoadSceneMode::Single);
}

}  // namespace Engine
