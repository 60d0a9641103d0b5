#pragma once
// Runs frames of a world on a backend until the app quits or a frame limit is reached.
#include "engine/backend/Backend.h"

namespace Engine {

class World;

class FrameLoop {
 public:
  FrameLoop(World& world, IBackend& backend) : _world(world), _backend(backend) {}
  // Runs at most maxFrames frames (all when negative); returns the number of frames run.
  // On the way out components hear OnApplicationQuit and the preferences are saved.
  long long Run(long long maxFrames = -1);

 private:
  World& _world;
  IBackend& _backend;
};

}  // namespace Engine
