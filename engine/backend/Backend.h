#pragma once
// The one small interface between the frame loop and a platform front end.
// The headless backend is complete and draws nothing; the SDL backend opens a window.
#include <memory>

namespace Engine {

class World;

class IBackend {
 public:
  virtual ~IBackend() = default;
  // Called once before the first frame.
  virtual void Attach(World& world) { (void)world; }
  // Delivers platform events (input, focus) for the coming frame; false when the user closed the app.
  virtual bool PumpEvents() = 0;
  // Shows the drawn frame.
  virtual void Present() = 0;
  // Called once after the last frame.
  virtual void Detach() {}
};

}  // namespace Engine
