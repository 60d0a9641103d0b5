/*
 * Owns the top-level tweens and steps them from a world frame hook. Updates and kills run
 * callbacks that may add tweens, kill them or start another pass, so a pass walks a count fixed at
 * its start and holds _busy up until it ends. Compact removes entries once the outermost pass is
 * over, which keeps the indexes valid in the meantime.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/World.h"

namespace Engine {

TweenManager::TweenManager(World& world) : _world(world) {
  // The hook captures this, so the destructor must take it out before the manager is gone.
  _hook = _world.AddFrameHook(FramePhase::Tweens, [this] { Update(); });
  _tweens.reserve(256);
}

TweenManager::~TweenManager() { _world.RemoveFrameHook(_hook); }

TweenManager& TweenManager::Current() { return World::Current().Service<TweenManager>(); }

void TweenManager::Add(std::shared_ptr<Tween> tween) {
  if (tween) _tweens.push_back(std::move(tween));
}

void TweenManager::Update() {
  const TimeState& time = _world.GetTime();
  ++_busy;
  const size_t count = _tweens.size();  // tweens added from callbacks wait for the next frame
  for (size_t i = 0; i < count; ++i) {
    Tween* t = _tweens[i].get();  // the vector may grow; the tween itself stays put
    // Lost targets are checked ahead of the pause test, so a paused tween also dies with its
    // target.
    if (t->_killed || t->_nested || t->DropIfTargetLost()) continue;
    if (!t->_playing || t->_complete) continue;
    t->Advance(t->_unscaled ? time.unscaledDeltaTime : time.deltaTime);
  }
  --_busy;
  Compact();
}

void TweenManager::Compact() {
  if (_busy > 0) return;
  // A nested tween can go too, because its sequence holds its own shared pointer.
  std::erase_if(_tweens, [](const std::shared_ptr<Tween>& t) { return t->_killed || t->_nested; });
}

int TweenManager::KillNestedOf(Tween& parent, int64_t id) {
  int killed = 0;
  parent.ForEachChild([&](Tween& child) {
    // Killing a nested sequence kills its children as well, so the recursion below finds them dead
    // and the sequence counts once.
    if (child.Targets(id) && !child._killed) {
      child.Kill(false);
      ++killed;
    }
    killed += KillNestedOf(child, id);
  });
  return killed;
}

bool TweenManager::HasNestedTarget(Tween& parent, int64_t id) {
  bool found = false;
  parent.ForEachChild([&](Tween& child) {
    if (found || child._killed) return;
    found = (child.Targets(id) && !child._complete) || HasNestedTarget(child, id);
  });
  return found;
}

int TweenManager::KillTweensOf(int64_t instanceId, bool complete) {
  int killed = 0;
  ++_busy;
  const size_t count = _tweens.size();
  for (size_t i = 0; i < count; ++i) {
    Tween* t = _tweens[i].get();
    if (t->_killed || t->_nested) continue;
    if (t->Targets(instanceId)) {
      t->Kill(complete);
      ++killed;
    } else {
      killed += KillNestedOf(*t, instanceId);
    }
  }
  --_busy;
  Compact();
  return killed;
}

int TweenManager::KillAll(bool complete) {
  int killed = 0;
  ++_busy;
  const size_t count = _tweens.size();
  for (size_t i = 0; i < count; ++i) {
    Tween* t = _tweens[i].get();
    if (t->_killed || t->_nested) continue;
    // A sequence counts as one, whatever it holds. Tweens added by callbacks during the pass lie
    // beyond count and survive.
    t->Kill(complete);
    ++killed;
  }
  --_busy;
  Compact();
  return killed;
}

bool TweenManager::IsTweening(int64_t instanceId) const {
  for (const auto& t : _tweens) {
    if (t->_killed || t->_nested || t->_complete) continue;
    if (t->Targets(instanceId) || HasNestedTarget(*t, instanceId)) return true;
  }
  return false;
}

int TweenManager::ActiveCount() const {
  return static_cast<int>(
      std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return !t->_killed && !t->_nested; }));
}

}  // namespace Engine
