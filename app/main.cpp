// The desktop game; `game --help` lists its options.
#include <signal.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "Scenes/BoardTest/BoardTestScene.h"
#include "Scenes/Game/GameScene.h"
#include "Scenes/SceneRegistry.h"
#include "Scripts/Configuration/ConfigurationAssets.h"
#include "Scripts/Game/Level/LevelGenerator.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/General/ProjectLayers.h"
#include "app/AutoPlayer.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/io/Application.h"
#include "engine/log/Debug.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameClock.h"
#include "engine/time/WallClock.h"
#ifdef MF_WITH_SDL
#include "engine/backend/sdl/SdlBackend.h"
#endif

namespace {
struct Options {
  long long frames = -1;
  std::string dataDir;
  std::string screenshot;
  // The window's (or the screenshot's) size in pixels.
  int windowWidth = 540;
  int windowHeight = 960;
  bool boardTest = false;
  bool menu = false;
  // The level --level opens.
  int level = 0;
  bool levelGiven = false;
  // The test player's seed (--autoplay).
  uint32_t autoplaySeed = 0;
  bool autoplay = false;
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

// A seed: a whole number from 0 to 4294967295.
const CLI::Validator kSeed(
    [](std::string& text) -> std::string {
      uint32_t value = 0;
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
      if (ec != std::errc() || end != text.data() + text.size())
        return "needs a seed, a whole number from 0 to 4294967295, not \"" + text + "\"";
      return {};
    },
    "");

// A window size "WxH" in pixels, each side from 1 to 8192.
bool ReadWindowSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  auto side = [](const char* from, const char* to, int& value) {
    auto [end, ec] = std::from_chars(from, to, value);
    return ec == std::errc() && end == to && value >= 1 && value <= 8192;
  };
  return side(text.data(), text.data() + x, width) && side(text.data() + x + 1, text.data() + text.size(), height);
}

// Reads the command line; returns the exit code when the game must not start (0 after --help).
std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
  CLI::App app{"The desktop game."};
  app.add_flag("--headless", o.headless, "Run without a window");
  app.add_option("--frames", o.frames, "Stop after N frames")->type_name("N")->check(kWholeNumber);
  app.add_option("--screenshot", o.screenshot, "Draw frame N (--frames, 1 by default) offscreen into a PNG and stop")
      ->type_name("FILE");
  app.add_option_function<std::string>(
         "--window",
         [&o](const std::string& text) {
           if (!ReadWindowSize(text, o.windowWidth, o.windowHeight))
             throw CLI::ValidationError("--window",
                                        "needs a size WxH in pixels (1 to 8192 each), not \"" + text + "\"");
         },
         "Open the window (or draw the screenshot) W x H pixels large; 540x960 by default")
      ->type_name("WxH");
  app.add_option("--data-dir", o.dataDir, "Keep the saved state in DIR instead of the per-user folder")
      ->type_name("DIR");
  auto* boardTest =
      app.add_flag("--board-test", o.boardTest, "Open a board holding every piece and obstacle instead of the game");
  auto* menu =
      app.add_flag("--menu", o.menu, "Open the menu scene straight, skipping the game's start")->excludes(boardTest);
  auto* level =
      app.add_option("--level", o.level, "Open the game scene straight on level N instead of the game's start")
          ->type_name("N")
          ->check(kWholeNumber)
          ->excludes(boardTest);
  auto* autoplay = app.add_option("--autoplay", o.autoplaySeed,
                                  "Let the test player play headless with this seed the --level, or without it the "
                                  "level the game's start opens (a new player's level 1, through the start and "
                                  "loading scenes); print its result line and stop (exit 3 when the level stalls); "
                                  "with --frames it plays on to frame N, past the level's end (with --screenshot, "
                                  "drawn)")
                       ->type_name("SEED")
                       ->check(kSeed)
                       ->excludes(boardTest)
                       ->excludes(menu);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
  o.levelGiven = level->count() > 0;
  o.autoplay = autoplay->count() > 0;
  if (o.autoplay && o.screenshot.empty()) o.headless = true;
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
// A folder of its own under the system's temporary folder, removed with everything in it.
struct TempFolder {
  std::string path;
  bool Make() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mf-autoplay-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return false;
    path = pattern;
    return true;
  }
  ~TempFolder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
};

// Ctrl-C or a terminate request ends the loop after the current frame, so shutdown runs normally.
extern "C" void RequestQuit(int) { Engine::Application::Quit(); }

// Installed before anything is read, and without restarting interrupted calls: a stop request
// that comes while the start waits on a call is seen when the call returns, not never.
void HandleStopRequests() {
  struct sigaction action {};
  action.sa_handler = RequestQuit;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

// Fills in the run's length where the options leave it open; true when --frames was given.
bool SetRunLength(Options& options) {
  const bool framesGiven = options.frames >= 0;
  if (!options.screenshot.empty() && options.frames < 0) options.frames = 1;
  // The test player's level ends by itself; one that has not ended by then has stalled.
  if (options.autoplay && !framesGiven) options.frames = MF::App::AutoPlayer::StallFrames;
  return framesGiven;
}

// Standard output carries only the test player's result line; the game's log goes to standard error.
void LogToStandardError() {
  Engine::Debug::SetConsoleOutput(false);
  Engine::Debug::AddSink([](Engine::LogType, const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
}

// Sets the application's folders; false when the test player's fresh folder cannot be made.
bool ConfigureApplication(const Options& options, TempFolder& autoplayData) {
  Engine::ApplicationNames names;
  names.dataFolder = "mf-game";
  names.dataDirVariable = "MF_DATA_DIR";
  names.contentDirVariable = "MF_CONTENT_DIR";
  names.contentFolder = MF_CONTENT_FOLDER;
  Engine::ApplicationSettings settings = Engine::Application::DefaultSettings(names);
  if (!options.dataDir.empty()) settings.persistentDataPath = options.dataDir;
  // The test player starts from a fresh saved state, so that a seed always plays the same game and
  // the player's own progress is neither read nor overwritten.
  if (options.autoplay && options.dataDir.empty()) {
    if (!autoplayData.Make()) {
      std::fprintf(stderr, "--autoplay: cannot make a folder for its saved state\n");
      return false;
    }
    settings.persistentDataPath = autoplayData.path;
  }
  Engine::Application::Configure(settings);
  return true;
}

// A broken configuration asset stops the game here, naming the file and field, not later mid-level.
bool LoadConfiguration() {
  try {
    MF::Configuration::ConfigurationAssets::LoadShared();
    return true;
  } catch (const MF::Configuration::ConfigurationError& e) {
    Engine::Debug::LogError(e.what());
    return false;
  }
}

// Makes --level the game scene's first level; false when no such level ships.
bool SetStartLevel(int level) {
  const int last = MF::Configuration::ConfigurationAssets::Shared().Misc->LastLevel;
  if (level < 1 || level > last || MF::Level::LevelGenerator::ReadLevel(level).empty()) {
    std::fprintf(stderr, "--level: there is no level %d; the shipped levels are 1 to %d\n", level, last);
    return false;
  }
  MF::Scenes::SetGameSceneStartLevel(level);
  return true;
}

// The window runs on real time; headless runs and screenshots step a fixed 1/60 s, repeatably.
Engine::WorldSettings MakeWorldSettings(const Options& options) {
  const bool window = !options.headless && options.screenshot.empty();
  Engine::WorldSettings ws;
  ws.frameClock = window ? std::shared_ptr<Engine::IFrameClock>(std::make_shared<Engine::RealFrameClock>())
                         : std::make_shared<Engine::FixedFrameClock>();
  // The calendar stands still for the test player: timers on the saved state must not make two
  // runs of one seed differ.
  if (options.autoplay) ws.wallClock = std::make_shared<Engine::ManualWallClock>();
  return ws;
}

// The scene the run opens with.
int FirstScene(const Options& options) {
  if (options.boardTest) return MF::Scenes::kBoardTestSceneIndex;
  if (options.levelGiven) return MF::Scenes::kGameSceneIndex;
  if (options.menu) return MF::Scenes::kMenuSceneIndex;
  return MF::Scenes::kStartSceneIndex;
}

// The window (or the offscreen screenshot) or the headless backend; null when the window cannot open.
std::unique_ptr<Engine::IBackend> MakeBackend(const Options& options) {
#ifdef MF_WITH_SDL
  if (!options.headless) {
    Engine::SdlBackendSettings sdl;
    sdl.title = "MF";
    sdl.width = options.windowWidth;
    sdl.height = options.windowHeight;
    sdl.offscreen = !options.screenshot.empty();
    sdl.audio = options.screenshot.empty();
    sdl.screenshotPath = options.screenshot;
    sdl.screenshotFrame = options.frames;
    auto window = std::make_unique<Engine::SdlBackend>(sdl);
    if (!window->Open()) {
      std::fprintf(stderr, "Use --headless to run without a window\n");
      return nullptr;
    }
    return window;
  }
#endif
  // A bounded headless run goes as fast as it can; an open-ended one keeps to real time.
  return std::make_unique<Engine::HeadlessBackend>(options.frames < 0 ? 60.0 : 0.0);
}

// The test player, kept across scene loads; with --frames it plays on past the level's end.
MF::App::AutoPlayer* AddAutoPlayer(uint32_t seed, bool framesGiven) {
  Engine::GameObject* object = Engine::GameObject::Create("AutoPlayer");
  Engine::Object::DontDestroyOnLoad(object);
  auto* player = object->AddComponent<MF::App::AutoPlayer>();
  player->SetSeed(seed);
  player->SetQuitWhenEnded(!framesGiven);
  return player;
}

// Prints the test player's result line; the exit code is 3 when the level stalled.
int ReportAutoplay(const MF::App::AutoPlayer& player) {
  std::printf("%s\n", player.ResultLine().c_str());
  std::fflush(stdout);
  if (player.Ended()) return 0;
  // Where a stalled level stood, for whoever looks into it.
  if (auto* manager = MF::GameManager::Instance()) std::fprintf(stderr, "%s\n", manager->GetGameStateInfo().c_str());
  return 3;
}
}  // namespace

int main(int argc, char** argv) {
  HandleStopRequests();
  Options options;
  if (auto exit = ParseOptions(argc, argv, options)) return *exit;
  // Frames given to the test player keep the run going past the level's end, to its popups.
  const bool framesGiven = SetRunLength(options);
  if (options.autoplay) LogToStandardError();

  TempFolder autoplayData;
  if (!ConfigureApplication(options, autoplayData)) return 1;
  // The game's physics and sorting layers exist before any scene or block is built.
  MF::ProjectLayers::Apply();
  if (!LoadConfiguration()) return 1;
  if (options.levelGiven && !SetStartLevel(options.level)) return 2;

  Engine::World world(MakeWorldSettings(options));
  MF::Scenes::RegisterAll();
  Engine::SceneManager::LoadScene(FirstScene(options));
  std::unique_ptr<Engine::IBackend> backend = MakeBackend(options);
  if (!backend) return 1;
  MF::App::AutoPlayer* player = options.autoplay ? AddAutoPlayer(options.autoplaySeed, framesGiven) : nullptr;

  Engine::FrameLoop loop(world, *backend);
  const long long frames = loop.Run(options.frames);
  if (player) return ReportAutoplay(*player);
  Engine::Debug::Log("Stopped after " + std::to_string(frames) + " frames");
#ifdef MF_WITH_SDL
  if (!options.screenshot.empty() && !static_cast<Engine::SdlBackend&>(*backend).ScreenshotWritten()) return 1;
#endif
  return 0;
}
