// One frame of the game scene while the battle side is busy: sixteen zombies on the lanes, the
// popped blocks flying to the hero and the battle turns that follow. The test player draws the
// chains; only frames of the hand-over and of the battle are timed, and the lanes are topped up
// to sixteen zombies before each turn.
//   build/release/bench/engine_bench --benchmark_filter=GameSceneFrame
#include <benchmark/benchmark.h>

#include "Scenes/SceneRegistry.h"
#include "Scripts/Game/Arena/ArenaController.h"
#include "Scripts/Game/Factory/ZombieMakeParams.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/Game/Managers/GameManagerState.h"
#include "Scripts/Game/Misc/References.h"
#include "app/AutoPlayer.h"
#include "bench/GameBenchWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"

namespace {

using Type = MF::GameManager::State::Type;
constexpr int kZombies = 16;

int ZombieCount(const MF::ArenaController& arena) {
  int count = 0;
  for (const auto& lane : arena.Lanes()) count += static_cast<int>(lane.Enemies.size());
  return count;
}

// A level in play with a test player; started again whenever it ends.
class BusyLevel {
 public:
  explicit BusyLevel(int level) : _level(level) { Restart(); }

  // Runs untimed frames until the hand-over or the battle is under way with the lanes full.
  bool AdvanceToBusyFrame() {
    for (int i = 0; i < 20000; ++i) {
      MF::GameManager* manager = MF::References::GameManager();
      if (!manager || !_player || _player->Ended()) {
        Restart();
        continue;
      }
      const Type state = manager->CurrentState();
      if (state == Type::Match3Playing) TopUpZombies();
      if (state == Type::Math3ToArena || state == Type::ArenaPlaying) return true;
      w.world->Step();
    }
    return false;
  }

  int Zombies() const {
    auto* arena = MF::References::ArenaController();
    return arena ? ZombieCount(*arena) : 0;
  }

  MF::Bench::GameBenchWorld w;

 private:
  void Restart() {
    if (_playerObject) Engine::Object::Destroy(_playerObject);
    w.save->GameData().LevelID = _level;
    w.save->GameData().HasStartedPlaying = false;
    Engine::SceneManager::LoadScene(MF::Scenes::kGameSceneIndex);
    w.world->Step();
    w.world->Step();
    _playerObject = Engine::GameObject::Create("AutoPlayer");
    _player = _playerObject->AddComponent<MF::App::AutoPlayer>();
    _player->SetSeed(7);
  }

  void TopUpZombies() {
    auto* arena = MF::References::ArenaController();
    auto lanes = MF::References::LaneStartPos();
    if (!arena || lanes.empty()) return;
    for (int n = ZombieCount(*arena); n < kZombies; ++n) {
      Engine::Transform* start = lanes[static_cast<size_t>(n) % lanes.size()];
      arena->SpawnZombie(MF::Factory::ZombieType::Z1, start->position(), start->localPosition.x);
    }
  }

  int _level;
  Engine::GameObject* _playerObject = nullptr;
  MF::App::AutoPlayer* _player = nullptr;
};

void BM_GameSceneFrame(benchmark::State& state) {
  BusyLevel level(static_cast<int>(state.range(0)));
  double zombies = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!level.AdvanceToBusyFrame()) {
      state.SkipWithError("the level never reached a battle");
      break;
    }
    zombies += level.Zombies();
    state.ResumeTiming();
    level.w.world->Step();
  }
  state.counters["zombies"] = benchmark::Counter(zombies, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GameSceneFrame)->Arg(12)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
