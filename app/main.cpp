// The desktop game; `game --help` lists its options.
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "Scenes/BoardTest/BoardTestScene.h"
#include "Scenes/Demo/DemoScene.h"
#include "Scenes/Game/GameScene.h"
#include "Scenes/SceneRegistry.h"
#include "Scripts/Configuration/ConfigurationAssets.h"
#include "Scripts/Game/Level/LevelGenerator.h"
#include "Scripts/General/ProjectLayers.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/io/Application.h"
#include "engine/log/Debug.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameClock.h"
#ifdef MF_WITH_SDL
#include "engine/backend/sdl/SdlBackend.h"
#endif

namespace {
struct Options {
  long long frames = -1;
  std::string dataDir;
  std::string screenshot;
  bool boardTest = false;
  // The level --level opens.
  int level = 0;
  bool levelGiven = false;
#ifdef MF_WITH_SDL
  bool headless = false;
#else
  bool headless = true;
#endif
};

// A whole number of 0 or more, with an error that says so.
const CLI::Validator kWholeNumber(
    [](std::string& text) -> std::string {
      long long value = 0;
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
      if (ec != std::errc() || end != text.data() + text.size() || value < 0)
        return "needs a whole number of 0 or more, not \"" + text + "\"";
      return {};
    },
    "");

// Reads the command line; returns the exit code when the game must not start (0 after --help).
std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
  CLI::App app{"The desktop game."};
  app.add_flag("--headless", o.headless, "Run without a window");
  app.add_option("--frames", o.frames, "Stop after N frames")->type_name("N")->check(kWholeNumber);
  app.add_option("--screenshot", o.screenshot, "Draw frame N (--frames, 1 by default) offscreen into a PNG and stop")
      ->type_name("FILE");
  app.add_option("--data-dir", o.dataDir, "Keep the saved state in DIR instead of the per-user folder")
      ->type_name("DIR");
  auto* boardTest =
      app.add_flag("--board-test", o.boardTest, "Open a board holding every piece and obstacle instead of the game");
  auto* level =
      app.add_option("--level", o.level, "Open the game scene straight on level N instead of the game's start")
          ->type_name("N")
          ->check(kWholeNumber)
          ->excludes(boardTest);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
  o.levelGiven = level->count() > 0;
#ifndef MF_WITH_SDL
  if (!o.screenshot.empty()) {
    std::fprintf(stderr, "--screenshot needs the SDL backend (MF_BUILD_SDL)\n");
    return 2;
  }
#endif
  if (!o.screenshot.empty() && o.headless) {
    std::fprintf(stderr, "--screenshot draws; it cannot be --headless\n");
    return 2;
  }
  return std::nullopt;
}
// Ctrl-C or a terminate request ends the loop after the current frame, so shutdown runs normally.
extern "C" void RequestQuit(int) { Engine::Application::Quit(); }
}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (auto exit = ParseOptions(argc, argv, options)) return *exit;
  const bool screenshot = !options.screenshot.empty();
  if (screenshot && options.frames < 0) options.frames = 1;

  Engine::ApplicationNames names;
  names.dataFolder = "mf-game";
  names.dataDirVariable = "MF_DATA_DIR";
  names.contentDirVariable = "MF_CONTENT_DIR";
  Engine::ApplicationSettings settings = Engine::Application::DefaultSettings(names);
  if (!options.dataDir.empty()) settings.persistentDataPath = options.dataDir;
  Engine::Application::Configure(settings);
  // The game's physics and sorting layers exist before any scene or block is built.
  MF::ProjectLayers::Apply();
  std::signal(SIGINT, RequestQuit);
  std::signal(SIGTERM, RequestQuit);

  // A broken configuration asset stops the game here, naming the file and field, not later mid-level.
  try {
    MF::Configuration::ConfigurationAssets::LoadShared();
  } catch (const MF::Configuration::ConfigurationError& e) {
    Engine::Debug::LogError(e.what());
    return 1;
  }
  if (options.levelGiven) {
    const int last = MF::Configuration::ConfigurationAssets::Shared().Misc->LastLevel;
    if (options.level < 1 || options.level > last || MF::Level::LevelGenerator::ReadLevel(options.level).empty()) {
      std::fprintf(stderr, "--level: there is no level %d; the shipped levels are 1 to %d\n", options.level, last);
      return 2;
    }
    MF::Scenes::SetGameSceneStartLevel(options.level);
  }

  // The window runs on real time; headless runs and screenshots step a fixed 1/60 s, repeatably.
  const bool window = !options.headless && !screenshot;
  Engine::WorldSettings ws;
  ws.frameClock = window ? std::shared_ptr<Engine::IFrameClock>(std::make_shared<Engine::RealFrameClock>())
                         : std::make_shared<Engine::FixedFrameClock>();
  Engine::World world(ws);
  MF::Scenes::RegisterAll();
  Engine::SceneManager::LoadScene(options.boardTest    ? MF::Scenes::kBoardTestSceneIndex
                                  : options.levelGiven ? MF::Scenes::kGameSceneIndex
                                                       : MF::Scenes::kStartSceneIndex);

  std::unique_ptr<Engine::IBackend> backend;
#ifdef MF_WITH_SDL
  if (!options.headless) {
    // Until the start scene shows something, the window shows the demo scene instead.
    if (!options.boardTest && !options.levelGiven) MF::Scenes::ShowDemoWhenEmpty(world);
    Engine::SdlBackendSettings sdl;
    sdl.title = "MF";
    sdl.offscreen = screenshot;
    sdl.audio = !screenshot;
    sdl.screenshotPath = options.screenshot;
    sdl.screenshotFrame = options.frames;
    auto window = std::make_unique<Engine::SdlBackend>(sdl);
    if (!window->Open()) {
      std::fprintf(stderr, "Use --headless to run without a window\n");
      return 1;
    }
    backend = std::move(window);
  }
#endif
  // A bounded headless run goes as fast as it can; an open-ended one keeps to real time.
  if (!backend) backend = std::make_unique<Engine::HeadlessBackend>(options.frames < 0 ? 60.0 : 0.0);

  Engine::FrameLoop loop(world, *backend);
  long long frames = loop.Run(options.frames);
  Engine::Debug::Log("Stopped after " + std::to_string(frames) + " frames");
#ifdef MF_WITH_SDL
  if (screenshot && !static_cast<Engine::SdlBackend&>(*backend).ScreenshotWritten()) return 1;
#endif
  return 0;
}
