#pragma once
// The world's tweens. One per world (World::Service<TweenManager>()); it advances every running
// top-level tween once per frame in the frame's Tweens phase, in creation order, so two tweens
// finishing in one frame complete in the order they were made. A tween made during that pass
// (in a tween callback) first moves on the next frame.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

class World;

class TweenManager {
 public:
  explicit TweenManager(World& world);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The manager of the current world.
  static TweenManager& Current();

  // Takes a new tween; it first moves on the next tween update.
  void Add(std::shared_ptr<Tween> tween);
  // Advances every running tween by this frame's scaled or unscaled time (the frame hook).
  void Update();
  // Kills every tween (nested ones too) whose target has this instance id; returns how many.
  int KillTweensOf(int64_t instanceId, bool complete);
  // Kills every tween; returns how many.
  int KillAll(bool complete);
  // True while some live, unfinished tween (nested ones too) has a target with this id.
  bool IsTweening(int64_t instanceId) const;
  // Top-level tweens not yet killed.
  int ActiveCount() const;

 private:
  void Compact();
  static int KillNestedOf(Tween& parent, int64_t instanceId);
  static bool HasNestedTarget(Tween& parent, int64_t instanceId);

  World& _world;
  int _hook = 0;
  int _busy = 0;  // inside a pass over _tweens: removal waits
  std::vector<std::shared_ptr<Tween>> _tweens;
};

}  // namespace Engine
