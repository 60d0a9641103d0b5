/*
 * Each SDL event goes through one switch that updates the flags behind the pause state, queues a
 * pointer event, or returns Close to the caller. Three independent flags are folded into one
 * paused state by UpdatePause, which tells the world only when the result flips. Pointer positions
 * are converted to output pixels before they are queued, and carry the world's unscaled time.
 */
#include "engine/backend/sdl/SdlEvents.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace Engine {

void SdlEvents::UpdatePause(World& world) {
  // One reason is enough to pause, and all must end before it resumes. Minimising a window that
  // also loses focus sets two flags but sends one pause; restoring it while it is still unfocused
  // sends nothing.
  const bool paused = _background || _minimised || _unfocused;
  if (paused == _paused) return;
  // Stored before the world is told, so a callback that reads Paused() already sees the new state.
  _paused = paused;
  world.SendApplicationPause(paused);
}

void SdlEvents::PauseForClose(World& world) {
  // Borrows the background flag, which stays set until a foreground event clears it, so later
  // focus or restore events cannot resume the world.
  _background = true;
  UpdatePause(world);
}

SdlEvents::Result SdlEvents::Handle(const SDL_Event& event, World& world, Vector2 windowSize, Vector2 outputSize) {
  InputSystem& input = world.Service<InputSystem>();
  const double time = world.GetTime().unscaledTime;
  // Window coordinates (y down) to output pixels (y up).
  auto fromWindow = [&](float x, float y) {
    // With an 800x600 window and a 1600x1200 output, a click at (100, 50) becomes (200, 1100). A
    // window size of zero falls back to a scale of 1 instead of dividing by zero.
    const float sx = windowSize.x > 0 ? outputSize.x / windowSize.x : 1;
    const float sy = windowSize.y > 0 ? outputSize.y / windowSize.y : 1;
    return Vector2(x * sx, outputSize.y - y * sy);
  };
  // Touch coordinates are fractions of the window.
  auto fromTouch = [&](float x, float y) { return Vector2(x * outputSize.x, (1 - y) * outputSize.y); };

  switch (event.type) {
    case SDL_QUIT: return Result::Close;
    case SDL_APP_WILLENTERBACKGROUND:
    // SDL sends both a "will" and a "did" event; the second finds the state unchanged and sends
    // nothing.
    case SDL_APP_DIDENTERBACKGROUND:
      _background = true;
      UpdatePause(world);
      break;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      _background = false;
      UpdatePause(world);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: _minimised = true; break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: _minimised = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: _unfocused = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: _unfocused = false; break;
        case SDL_WINDOWEVENT_CLOSE: return Result::Close;
        default: break;
      }
      UpdatePause(world);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        input.QueuePointerDown(PointerDevice::Mouse,
                               fromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)),
                               time);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        input.QueuePointerUp(PointerDevice::Mouse,
                             fromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)), time);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        input.QueuePointerMove(PointerDevice::Mouse,
                               fromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)),
                               time);
      break;
    case SDL_FINGERDOWN:
      // The first finger down is the primary touch until it lifts.
      if (!_hasPrimaryTouch) {
        _hasPrimaryTouch = true;
        // Later fingers are ignored while this one is held. They are not promoted when it lifts:
        // the next new finger down becomes the primary touch.
        _primaryTouch = event.tfinger.fingerId;
        input.QueuePointerDown(PointerDevice::Touchscreen, fromTouch(event.tfinger.x, event.tfinger.y), time);
      }
      break;
    case SDL_FINGERMOTION:
      if (_hasPrimaryTouch && event.tfinger.fingerId == _primaryTouch)
        input.QueuePointerMove(PointerDevice::Touchscreen, fromTouch(event.tfinger.x, event.tfinger.y), time);
      break;
    case SDL_FINGERUP:
      // The stored id keeps its old value after a lift, so the flag must be tested along with it.
      if (_hasPrimaryTouch && event.tfinger.fingerId == _primaryTouch) {
        _hasPrimaryTouch = false;
        input.QueuePointerUp(PointerDevice::Touchscreen, fromTouch(event.tfinger.x, event.tfinger.y), time);
      }
      break;
    default: break;
  }
  return Result::Continue;
}

}  // namespace Engine
