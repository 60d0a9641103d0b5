/*
 * Builds an isolated engine world for one test and takes it down again. The constructor points the
 * application at a new data folder before reloading the preferences, then creates the world with
 * fixed clocks and installs the scripted random source. The stepping methods advance that world
 * frame by frame.
 */
#include "tests/support/TestWorld.h"

#include <unistd.h>
#include <filesystem>

#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"

namespace MF::Test {

namespace {
std::string MakeDataDir() {
  // Process id and counter keep folders apart between parallel test processes and between worlds
  // within one process.
  static int counter = 0;
  auto dir = std::filesystem::temp_directory_path() /
             ("mf-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}
}  // namespace

TestWorld::TestWorld()
    : _dataDir(MakeDataDir()), _wallClock(std::make_shared<Engine::ManualWallClock>()),
      _random(std::make_shared<Engine::ScriptedRandom>(7)) {
  Engine::ApplicationSettings s = Engine::Application::DefaultSettings();
  s.persistentDataPath = _dataDir;
  Engine::Application::Configure(s);
  Engine::Application::ClearQuitRequest();
  Engine::PlayerPrefs::Reload();
  Engine::WorldSettings ws;
  ws.frameClock = std::make_shared<Engine::FixedFrameClock>(1.0 / 60.0);
  ws.wallClock = _wallClock;
  _world = std::make_unique<Engine::World>(ws);
  Engine::Random::SetSource(_random);
}

TestWorld::~TestWorld() {
  // The world goes first, while the random source and data folder it may use are still there.
  _world.reset();
  Engine::Random::SetSource(nullptr);
  Engine::PlayerPrefs::Reload();
  std::error_code ec;
  std::filesystem::remove_all(_dataDir, ec);
}

void TestWorld::Step(int n) {
  for (int i = 0; i < n; ++i) _world->Step();
}

void TestWorld::StepSeconds(double seconds) {
  // The small slack absorbs rounding in the summed frame times: 0.05 s should take 3 frames, not a
  // fourth because the sum fell just short.
  double end = _world->GetTime().time + seconds - 1e-9;
  while (_world->GetTime().time < end) _world->Step();
}

bool TestWorld::RunUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    // Checked before stepping, so a condition that already holds costs no frame; the check after
    // the loop covers the last frame.
    if (condition()) return true;
    _world->Step();
  }
  return condition();
}

}  // namespace MF::Test
