// A level's start in the game scene: the level file read and parsed into its model, then the
// whole scene loaded and its first frame run (board filled, hero made, first wave spawned, HUD
// filled). Every iteration loads the scene anew, as a replay does: two frames, the one at whose
// end the scene is replaced and the first frame of the new scene.
//   build/test/bench/engine_bench --benchmark_filter=LevelStart
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Scenes/SceneRegistry.h"
#include "Scripts/Game/Level/LevelGenerator.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/Game/Managers/GameManagerState.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/General/ProjectLayers.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "bench/GameBenchWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/io/Application.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameClock.h"

namespace {

using LevelStartWorld = MF::Bench::GameBenchWorld;

void BM_LevelStart_FileParse(benchmark::State& state) {
  LevelStartWorld w;
  const int level = static_cast<int>(state.range(0));
  for (auto _ : state) {
    MF::Level::LevelGenerator::ForgetFailedLevels();
    auto data = MF::Level::LevelGenerator::GenerateLevel(level);
    if (!data) state.SkipWithError("the level does not build");
    benchmark::DoNotOptimize(data);
  }
}
BENCHMARK(BM_LevelStart_FileParse)->Arg(1)->Arg(12)->Arg(60)->Unit(benchmark::kMicrosecond);

void BM_LevelStart_GameScene(benchmark::State& state) {
  LevelStartWorld w;
  const int level = static_cast<int>(state.range(0));
  for (auto _ : state) {
    w.save->GameData().LevelID = level;
    w.save->GameData().HasStartedPlaying = false;
    Engine::SceneManager::LoadScene(MF::Scenes::kGameSceneIndex);
    w.world->Step();  // the old scene goes and the new one is built at the frame's end
    w.world->Step();  // the level manager's start runs the level start
    MF::GameManager* manager = MF::References::GameManager();
    if (!manager || manager->CurrentState() != MF::GameManager::State::Type::Match3Playing)
      state.SkipWithError("the level did not start");
  }
}
BENCHMARK(BM_LevelStart_GameScene)->Arg(1)->Arg(12)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
