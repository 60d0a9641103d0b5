#pragma once
// A headless, deterministic world for tests: a fixed 1/60 s frame, a manual wall clock, a scripted
// random source, a fresh persistent-data folder, and captured logs.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/time/FrameClock.h"
#include "engine/time/WallClock.h"
#include "tests/support/LogCapture.h"

namespace MF::Test {

class TestWorld {
 public:
  TestWorld();
  ~TestWorld();

  Engine::World& world() { return *_world; }
  Engine::ManualWallClock& wallClock() { return *_wallClock; }
  Engine::ScriptedRandom& random() { return *_random; }
  LogCapture& logs() { return _logs; }
  // The fresh persistent-data folder of this test.
  const std::string& dataDir() const { return _dataDir; }

  // Runs n frames of 1/60 s.
  void Step(int n = 1);
  // Runs whole frames until the given game seconds have passed.
  void StepSeconds(double seconds);
  // Runs frames until condition holds; false when maxFrames pass first.
  bool RunUntil(const std::function<bool()>& condition, int maxFrames = 6000);

 private:
  LogCapture _logs;
  std::string _dataDir;
  std::shared_ptr<Engine::ManualWallClock> _wallClock;
  std::shared_ptr<Engine::ScriptedRandom> _random;
  std::unique_ptr<Engine::World> _world;
};

}  // namespace MF::Test
