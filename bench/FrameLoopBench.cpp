// One frame of the world with many live objects, running tweens and waiting routines; the three
// sizes show how the cost grows with the counts.
// Run: build/test/bench/engine_bench --benchmark_filter=FrameLoop
#include <benchmark/benchmark.h>

#include "engine/io/Application.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/routine/Coroutine.h"
#include "engine/tween/Tweens.h"

namespace {

struct Spinner : Engine::Component {
  float angle = 0;
  void Update() override { angle += 1.0f; }
};

Engine::Coroutine Waiter() {
  for (;;) co_await Engine::WaitForSeconds(3600.0);
}

void BM_FrameLoop(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  const int routines = static_cast<int>(state.range(1));
  const int tweens = static_cast<int>(state.range(2));
  Engine::World world;
  std::vector<Spinner*> spinners;
  for (int i = 0; i < objects; ++i) {
    auto* parent = i % 4 == 0 ? nullptr : spinners.back()->transform();
    spinners.push_back(Engine::GameObject::Create("o", parent)->AddComponent<Spinner>());
  }
  for (int i = 0; i < routines; ++i) spinners[static_cast<size_t>(i)]->StartCoroutine(Waiter());
  for (int i = 0; i < tweens; ++i)
    Engine::Tweens::LocalMove(spinners[static_cast<size_t>(objects - 1 - i)]->transform(), {5, 5, 0}, 2.0f)
        .SetLoops(-1, Engine::LoopType::Yoyo);
  world.Step();
  for (auto _ : state) world.Step();
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_FrameLoop)
    ->Args({1000, 250, 250})
    ->Args({2000, 500, 500})
    ->Args({4000, 1000, 1000})
    ->Unit(benchmark::kMicrosecond);

// The benchmarks read the checkout's own content/ folder.
int main(int argc, char** argv) {
  Engine::Application::SetDefaultContentFolder(MF_CONTENT_FOLDER);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
