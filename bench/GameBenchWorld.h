#pragma once
// A world for the game-scene benchmarks: a fresh save in a folder of its own, the game's layers
// and scenes, a fixed frame step and a seeded random source.
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "Scenes/SceneRegistry.h"
#include "Scripts/General/ProjectLayers.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/io/Application.h"
#include "engine/time/FrameClock.h"

namespace MF::Bench {

// A world with a fresh save in a folder of its own, quiet logs and a fixed frame step.
class GameBenchWorld {
 public:
  GameBenchWorld() {
    _dataDir = (std::filesystem::temp_directory_path() / ("mf-bench-game-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(_dataDir);
    std::filesystem::create_directories(_dataDir);
    _previous = Engine::Application::Settings();
    Engine::ApplicationSettings settings = _previous;
    settings.persistentDataPath = _dataDir;
    Engine::Application::Configure(settings);
    MF::ProjectLayers::Apply();
    Engine::WorldSettings ws;
    ws.frameClock = std::make_shared<Engine::FixedFrameClock>(1.0 / 60.0);
    world = std::make_unique<Engine::World>(ws);
    Engine::Random::SetSource(std::make_shared<Engine::XorShiftRandom>(7));
    MF::Scenes::RegisterAll();
    save = Engine::GameObject::Create("SaveGame")->AddComponent<MF::Save::SaveGame>();
    world->Step();
  }
  ~GameBenchWorld() {
    world.reset();
    Engine::Random::SetSource(nullptr);
    Engine::Application::Configure(_previous);
    std::error_code ignored;
    std::filesystem::remove_all(_dataDir, ignored);
  }

  std::unique_ptr<Engine::World> world;
  MF::Save::SaveGame* save = nullptr;

 private:
  std::string _dataDir;
  Engine::ApplicationSettings _previous;
};

}  // namespace MF::Bench
