// The desktop game. Options:
//   --headless     run without a window (the default until the window backend exists)
//   --frames N     stop after N frames
//   --data-dir DIR keep the saved state in DIR instead of the per-user folder
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Scenes/SceneRegistry.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/io/Application.h"
#include "engine/log/Debug.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameClock.h"

namespace {
struct Options {
  long long frames = -1;
  std::string dataDir;
  bool headless = true;
};

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames" && i + 1 < argc) {
      char* end = nullptr;
      o.frames = std::strtoll(argv[++i], &end, 10);
      if (!end || *end || o.frames < 0) { std::fprintf(stderr, "--frames needs a whole number\n"); return false; }
    } else if (a == "--data-dir" && i + 1 < argc) {
      o.dataDir = argv[++i];
    } else {
      std::fprintf(stderr, "usage: game [--headless] [--frames N] [--data-dir DIR]\n");
      return false;
    }
  }
  return true;
}
// Ctrl-C or a terminate request ends the loop after the current frame, so shutdown runs normally.
extern "C" void RequestQuit(int) { Engine::Application::Quit(); }
}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) return 2;

  Engine::ApplicationSettings settings = Engine::Application::DefaultSettings();
  if (!options.dataDir.empty()) settings.persistentDataPath = options.dataDir;
  Engine::Application::Configure(settings);
  std::signal(SIGINT, RequestQuit);
  std::signal(SIGTERM, RequestQuit);

  Engine::WorldSettings ws;
  ws.frameClock = std::make_shared<Engine::FixedFrameClock>();
  Engine::World world(ws);
  MF::Scenes::RegisterAll();
  Engine::SceneManager::LoadScene(MF::Scenes::kStartSceneIndex);

  // A bounded run goes as fast as it can; an open-ended one keeps to real time.
  Engine::HeadlessBackend backend(options.frames < 0 ? 60.0 : 0.0);
  Engine::FrameLoop loop(world, backend);
  long long frames = loop.Run(options.frames);
  Engine::Debug::Log("Stopped after " + std::to_string(frames) + " frames");
  return 0;
}
