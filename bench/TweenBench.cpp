// Cost of making and running tweens: the frame loop's budget holds 500 running tweens.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace {

std::vector<Engine::Transform*> MakeTargets(int n) {
  std::vector<Engine::Transform*> out;
  out.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) out.push_back(Engine::GameObject::Create("t")->transform());
  return out;
}

// Making n move tweens (a frame in which a whole board starts moving).
void BM_CreateTweens(benchmark::State& state) {
  Engine::World world;
  const auto targets = MakeTargets(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    for (auto* t : targets) Engine::Tweens::Move(t, {1, 2, 0}, 0.2f).SetEase(Engine::Ease::OutSine);
    state.PauseTiming();
    Engine::Tweens::KillAll();
    world.Step();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CreateTweens)->Arg(500)->Arg(2000);

// One frame with n endless tweens running (moves, scales and shakes), the rest of the frame empty.
void BM_UpdateTweens(benchmark::State& state) {
  Engine::World world;
  const auto targets = MakeTargets(static_cast<int>(state.range(0)));
  int i = 0;
  for (auto* t : targets) {
    switch (i++ % 3) {
      case 0: Engine::Tweens::LocalMove(t, {1, 2, 0}, 1).SetLoops(-1, Engine::LoopType::Yoyo); break;
      case 1:
        Engine::Tweens::Scale(t, 2.0f, 0.5f).SetLoops(-1, Engine::LoopType::Yoyo).SetEase(Engine::Ease::OutElastic);
        break;
      default: Engine::Tweens::ShakeScale(t, 1, Engine::Vector3(0.01f, 0.01f, 0), 3, 0).SetLoops(-1); break;
    }
  }
  world.Step();
  for (auto _ : state) world.Step();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateTweens)->Arg(500)->Arg(1000)->Arg(2000);

}  // namespace
