/*
 * Drives the world frame by frame between attaching and detaching the backend.
 */
#include "engine/loop/FrameLoop.h"

#include "engine/core/World.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"

namespace Engine {

long long FrameLoop::Run(long long maxFrames) {
  _backend.Attach(_world);
  long long frames = 0;
  while ((maxFrames < 0 || frames < maxFrames) && !Application::IsQuitRequested()) {
    // A false result ends the loop before the step, so that frame is not counted.
    if (!_backend.PumpEvents()) break;
    _world.Step();
    _backend.Present();
    ++frames;
  }
  // Comes before the save so that preferences changed by quitting components are stored too.
  _world.SendApplicationQuit();
  PlayerPrefs::Save();
  _backend.Detach();
  return frames;
}

}  // namespace Engine
