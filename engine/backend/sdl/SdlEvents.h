#pragma once
// Turns SDL events into the engine's: mouse and primary touch into queued pointer events (in
// output pixels, y counted up from the bottom), the app's lifecycle into OnApplicationPause.
//
// The app counts as paused while it is in the background, minimised or without focus; each
// change of that state is told once. Mouse events that SDL makes up from touches are dropped,
// so a touch is never seen twice.
#include <SDL.h>

#include "engine/math/Vector.h"

namespace Engine {

class World;

class SdlEvents {
 public:
  // What the front end should do after an event.
  enum class Result { Continue, Close };

  // Handles one event for a world whose output is outputSize pixels and whose window is
  // windowSize (they differ on high-density screens).
  Result Handle(const SDL_Event& event, World& world, Vector2 windowSize, Vector2 outputSize);
  // Pauses the world before the app closes (nothing when it is paused already).
  void PauseForClose(World& world);
  // True while the world was last told it is paused.
  bool Paused() const { return _paused; }

 private:
  void UpdatePause(World& world);

  bool _background = false;
  bool _minimised = false;
  bool _unfocused = false;
  bool _paused = false;
  bool _hasPrimaryTouch = false;
  SDL_FingerID _primaryTouch = 0;
};

}  // namespace Engine
