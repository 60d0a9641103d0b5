#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlEvents.h"
#include "engine/backend/sdl/SdlText.h"
#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/backend/sdl/SdlUiRenderer.h"
#include "engine/backend/sdl/SdlWorldRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Application.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UISystem.h"

namespace Engine {

struct SdlBackend::Impl {
  SdlBackendSettings settings;
  std::string error;
  Uint32 subsystems = 0;
  bool ttf = false;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;  // the offscreen picture
  SDL_Renderer* renderer = nullptr;
  bool vsync = false;
  std::unique_ptr<SdlTextureCache> textures;
  std::unique_ptr<SdlText> text;
  std::unique_ptr<SdlWorldRenderer> worldRenderer;
  std::unique_ptr<SdlUiRenderer> uiRenderer;
  SdlEvents events;
  std::shared_ptr<SdlAudioDevice> audio;
  World* world = nullptr;
  long long frame = 0;
  bool screenshotWritten = false;
  Uint64 lastPresent = 0;

  bool Fail(const std::string& what) {
    error = what + ": " + SDL_GetError();
    Debug::LogError(error);
    Close();
    return false;
  }

  bool Open() {
    // The game handles Ctrl-C itself (the frame loop ends and saves); SDL must not take it over.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Sprites are drawn at sizes other than their own; smooth them where the renderer can.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // An offscreen picture needs no video driver at all, only the event queue.
    const Uint32 wanted = settings.offscreen ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (SDL_InitSubSystem(wanted) != 0) return Fail("SDL cannot start");
    subsystems = wanted;
    if (TTF_Init() != 0) return Fail("SDL_ttf cannot start");
    ttf = true;
    const int w = std::max(1, settings.width), h = std::max(1, settings.height);
    if (settings.offscreen) {
      surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
      if (!surface) return Fail("No offscreen surface");
      renderer = SDL_CreateSoftwareRenderer(surface);
    } else {
      // SDL falls back to an invisible driver when there is no display; a window nobody can see
      // or close is no window (unless that driver was asked for by name).
      const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
      if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_SetError("no display");
        return Fail("No window");
      }
      SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
      window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
      if (!window) return Fail("No window");
      renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
      if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) return Fail("No renderer");
    SDL_RendererInfo info;
    vsync = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    textures = std::make_unique<SdlTextureCache>(renderer);
    text = std::make_unique<SdlText>(renderer);
    worldRenderer = std::make_unique<SdlWorldRenderer>(renderer, *textures);
    uiRenderer = std::make_unique<SdlUiRenderer>(renderer, *textures, *text);
    return true;
  }

  void Close() {
    uiRenderer.reset();
    worldRenderer.reset();
    text.reset();
    textures.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (surface) SDL_FreeSurface(surface);
    renderer = nullptr;
    window = nullptr;
    surface = nullptr;
    if (ttf) TTF_Quit();
    ttf = false;
    if (subsystems) SDL_QuitSubSystem(subsystems);
    subsystems = 0;
    // With nothing of SDL left in use, its process-wide state (hints, desktop bus) goes too.
    if (SDL_WasInit(0) == 0) SDL_Quit();
  }

  void OutputSize(int& w, int& h) const {
    w = h = 0;
    if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
    w = std::max(1, w);
    h = std::max(1, h);
  }

  // Cameras and overlay canvases see the output's real pixel size.
  void SyncScreenSize() {
    if (!world || !renderer) return;
    int w, h;
    OutputSize(w, h);
    for (const auto& go : world->Objects()) {
      if (go->IsDestroyed()) continue;
      for (Camera* cam : go->GetComponents<Camera>())
        if (cam->pixelWidth() != w || cam->pixelHeight() != h) cam->SetPixelSize(w, h);
    }
    world->Service<UISystem>().SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
  }

  // The world back to front, with camera-space canvases slotted in by sorting layer and order
  // (after the world's items of the same layer and order), then the overlay canvases on top.
  void Draw() {
    if (!world || !renderer) return;
    SyncScreenSize();
    int w, h;
    OutputSize(w, h);
    const RenderFrame frame = RenderList::Build(*world);
    const std::vector<UIDrawItem> ui = UIDrawList::Collect(*world);
    SdlQuadBatch batch(renderer);
    const bool showWorld = worldRenderer->Begin(frame.view, w, h);
    uiRenderer->Begin(h);
    size_t next = 0;
    auto drawUiBefore = [&](int layer, int order) {
      for (; next < ui.size() && ui[next].renderMode == RenderMode::ScreenSpaceCamera &&
             std::tie(ui[next].sortingLayer, ui[next].sortingOrder) < std::tie(layer, order);
           ++next)
        uiRenderer->Draw(ui[next], batch);
      uiRenderer->Unclip(batch);
    };
    if (showWorld) {
      for (const RenderItem& item : frame.items) {
        drawUiBefore(item.sortingLayer, item.sortingOrder);
        worldRenderer->Draw(item, batch);
      }
    }
    for (; next < ui.size(); ++next) uiRenderer->Draw(ui[next], batch);
    uiRenderer->End(batch);
  }

  bool SaveScreenshot(const std::string& path) {
    if (!renderer) {
      Debug::LogError("No screenshot: the backend is not open");
      return false;
    }
    SDL_Surface* picture = surface;
    SDL_Surface* copy = nullptr;
    if (!picture) {
      int w, h;
      OutputSize(w, h);
      copy = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
      if (copy && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, copy->pixels, copy->pitch) != 0) {
        SDL_FreeSurface(copy);
        copy = nullptr;
      }
      picture = copy;
    }
    const bool ok = picture && IMG_SavePNG(picture, path.c_str()) == 0;
    if (copy) SDL_FreeSurface(copy);
    if (!ok) Debug::LogError("Screenshot " + path + " cannot be written: " + IMG_GetError());
    return ok;
  }

  // Holds the frame rate to the requested one (or 60 when the display does not pace presents).
  void Pace() {
    const int fps = Application::targetFrameRate > 0 ? Application::targetFrameRate : (vsync ? 0 : 60);
    const Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 now = SDL_GetPerformanceCounter();
    if (fps > 0 && lastPresent != 0) {
      const Uint64 next = lastPresent + freq / static_cast<Uint64>(fps);
      if (next > now) {
        SDL_Delay(static_cast<Uint32>((next - now) * 1000 / freq));
        now = SDL_GetPerformanceCounter();
      }
    }
    lastPresent = now;
  }
};

SdlBackend::SdlBackend(SdlBackendSettings settings) : _impl(std::make_unique<Impl>()) {
  _impl->settings = std::move(settings);
}

SdlBackend::~SdlBackend() { _impl->Close(); }

bool SdlBackend::Open() {
  if (IsOpen()) return true;
  return _impl->Open();
}

bool SdlBackend::IsOpen() const { return _impl->renderer != nullptr; }

const std::string& SdlBackend::Error() const { return _impl->error; }

void SdlBackend::Attach(World& world) {
  if (!Open()) return;
  _impl->world = &world;
  _impl->frame = 0;
  if (_impl->settings.audio) {
    auto device = std::make_shared<SdlAudioDevice>();
    if (device->IsOpen()) {
      _impl->audio = device;
      world.Service<AudioSystem>().SetDevice(device);
    }
  }
  // Pointer events reach the UI through its event system, which listens to the input system.
  world.Service<EventSystem>();
  _impl->SyncScreenSize();
}

bool SdlBackend::PumpEvents() {
  Impl& s = *_impl;
  if (!s.world || !s.renderer) return false;
  s.SyncScreenSize();
  int ow, oh, ww, wh;
  s.OutputSize(ow, oh);
  ww = ow;
  wh = oh;
  if (s.window) SDL_GetWindowSize(s.window, &ww, &wh);
  const Vector2 windowSize(static_cast<float>(ww), static_cast<float>(wh));
  const Vector2 outputSize(static_cast<float>(ow), static_cast<float>(oh));
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (s.events.Handle(e, *s.world, windowSize, outputSize) == SdlEvents::Result::Close) {
      // Closing counts as leaving: the game saves its progress on the pause.
      s.events.PauseForClose(*s.world);
      return false;
    }
  }
  return true;
}

void SdlBackend::Present() {
  Impl& s = *_impl;
  if (!s.world || !s.renderer) return;
  ++s.frame;
  // A scene built in this frame has not started: the window keeps the previous picture, and a
  // screenshot asked for now waits for the next frame, so no screen is ever seen half set up.
  const bool settled = !s.world->Scenes().ActivatedThisFrame();
  const bool shoot =
      !s.settings.screenshotPath.empty() && !s.screenshotWritten && s.frame >= s.settings.screenshotFrame && settled;
  // Offscreen, only the frame to keep is drawn.
  if ((s.window && settled) || shoot) Draw();
  if (shoot) s.screenshotWritten = SaveScreenshot(s.settings.screenshotPath);
  if (s.window) {
    if (settled) SDL_RenderPresent(s.renderer);
    s.Pace();
  }
  // A quit asked for from outside (a terminate signal) pauses first too, so progress is saved.
  if (Application::IsQuitRequested()) s.events.PauseForClose(*s.world);
}

void SdlBackend::Detach() {
  Impl& s = *_impl;
  if (!s.world) return;
  // A run that ended before the frame to keep still leaves a picture of its last state.
  if (!s.settings.screenshotPath.empty() && !s.screenshotWritten && s.renderer) {
    Draw();
    s.screenshotWritten = SaveScreenshot(s.settings.screenshotPath);
  }
  if (s.audio) {
    // Hand the world back a silent device so the mixer closes while SDL is still up.
    World& w = *s.world;
    w.Service<AudioSystem>().SetDevice(std::make_shared<HeadlessAudioDevice>([&w] { return w.GetTime().time; }));
    s.audio.reset();
  }
  s.world = nullptr;
}

void SdlBackend::Draw() { _impl->Draw(); }

bool SdlBackend::SaveScreenshot(const std::string& path) { return _impl->SaveScreenshot(path); }

Color SdlBackend::PixelAt(int x, int y) const {
  int w, h;
  _impl->OutputSize(w, h);
  if (!_impl->renderer || x < 0 || y < 0 || x >= w || y >= h) return Color::black();
  Uint32 argb = 0;
  const SDL_Rect one{x, h - 1 - y, 1, 1};
  if (SDL_RenderReadPixels(_impl->renderer, &one, SDL_PIXELFORMAT_ARGB8888, &argb, 4) != 0) return Color::black();
  auto channel = [argb](int shift) { return static_cast<float>((argb >> shift) & 0xFF) / 255.0f; };
  return {channel(16), channel(8), channel(0), channel(24)};
}

bool SdlBackend::ScreenshotWritten() const { return _impl->screenshotWritten; }

}  // namespace Engine
