#pragma once
// The window front end: an SDL2 window (or, for screenshots and tests, an offscreen surface
// drawn by the software renderer), drawing the world and the UI every frame, playing audio
// through SDL2_mixer and turning mouse and touch into pointer input.
//
// The app's lifecycle reaches the world as OnApplicationPause: going to the background,
// minimising or losing focus pauses; coming back resumes. Closing the window pauses first (so
// progress is saved), then PumpEvents reports the end of the loop.
//
// This header stays free of SDL types so that callers never see SDL.
#include <memory>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/math/Vector.h"

namespace Engine {

// How the front end is set up.
struct SdlBackendSettings {
  // Window title, given by the app.
  std::string title;
  // Size of the window (or the offscreen picture) in pixels; a phone held upright by default.
  int width = 540;
  int height = 960;
  // Draw into an offscreen surface with the software renderer; no display is needed.
  bool offscreen = false;
  // Open the audio device (screenshots turn it off).
  bool audio = true;
  // When not empty, the frame numbered screenshotFrame (1 = the first) is written here as a PNG.
  std::string screenshotPath;
  long long screenshotFrame = 1;
};

class SdlBackend : public IBackend {
 public:
  explicit SdlBackend(SdlBackendSettings settings = {});
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // Starts SDL, opens the window or surface and installs the audio device; false (with an error
  // logged) when SDL cannot start. Attach calls it when it has not been called.
  bool Open();
  // True once Open succeeded.
  bool IsOpen() const;
  // The last SDL error of a failed Open.
  const std::string& Error() const;

  void Attach(World& world) override;
  bool PumpEvents() override;
  void Present() override;
  void Detach() override;

  // Draws the attached world's current state now (world, then UI) without showing it.
  void Draw();
  // Writes what was drawn last as a PNG; false (with an error logged) when it cannot.
  bool SaveScreenshot(const std::string& path);
  // The colour of a drawn pixel, counted from the output's lower-left corner (black outside it).
  Color PixelAt(int x, int y) const;
  // Whether the screenshot asked for in the settings was written.
  bool ScreenshotWritten() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
