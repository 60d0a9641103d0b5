#pragma once
// Keeps the running routines of a world and resumes each in its frame phase.
#include <memory>
#include <vector>

#include "engine/routine/Coroutine.h"

namespace Engine {

class World;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(World& world) : _world(world) {}
  ~RoutineScheduler();

  // Takes a routine for owner and runs it at once up to its first wait.
  CoroutineHandle Start(Component* owner, Coroutine routine);
  // Stops one routine; safe from inside that routine.
  void Stop(const CoroutineHandle& handle);
  // Stops every routine of owner.
  void StopAll(Component* owner);
  // Stops everything (world teardown).
  void Clear();

  // Resumes routines whose next-frame, seconds, condition or routine waits are over.
  void RunFramePhase();
  // Resumes routines waiting for the end of the frame.
  void RunEndOfFramePhase();
  // Resumes routines waiting for a fixed step.
  void RunFixedPhase();

  // Number of routines not yet ended.
  size_t Count() const;

 private:
  void Resume(const std::shared_ptr<RoutineState>& r);
  static void Finish(RoutineState& r);
  bool Ready(const RoutineState& r) const;
  void Compact();

  World& _world;
  std::vector<std::shared_ptr<RoutineState>> _routines;
  bool _dirty = false;
};

}  // namespace Engine
