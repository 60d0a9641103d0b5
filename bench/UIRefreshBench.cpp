// One UI refresh pass over root canvases with nested rect transforms, layout groups and fitters,
// in a world that also holds many plain objects and a main camera at its end (the overlay screen
// size comes from that camera). Arguments: root canvases, nesting depth, plain objects.
// Run: build/release/bench/engine_bench --benchmark_filter=UIRefresh
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;

void BuildBranch(RectTransform* parent, int depth) {
  if (depth == 0) return;
  for (int i = 0; i < 3; ++i) {
    GameObject* go = GameObject::CreateWith<RectTransform>("e", parent);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {-10, -10};
    if (i == 0) {
      go->AddComponent<Engine::VerticalLayoutGroup>();
      go->AddComponent<Engine::ContentSizeFitter>()->verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    }
    BuildBranch(rt, depth - 1);
  }
}

void BM_UIRefresh(benchmark::State& state) {
  const int canvases = static_cast<int>(state.range(0));
  const int depth = static_cast<int>(state.range(1));
  const int plain = static_cast<int>(state.range(2));
  Engine::World world;
  for (int i = 0; i < plain; ++i) GameObject::Create("plain");
  GameObject* camera = GameObject::Create("camera");
  camera->tag = "MainCamera";
  camera->AddComponent<Engine::Camera>()->SetPixelSize(1080, 1920);
  for (int i = 0; i < canvases; ++i) {
    GameObject* go = GameObject::CreateWith<RectTransform>("canvas");
    go->AddComponent<Engine::Canvas>();
    go->AddComponent<Engine::CanvasScaler>();
    BuildBranch(static_cast<RectTransform*>(go->transform()), depth);
  }
  auto& ui = world.Service<Engine::UISystem>();
  ui.Refresh();
  for (auto _ : state) ui.Refresh();
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_UIRefresh)->Args({4, 4, 200})->Args({12, 5, 1000})->Unit(benchmark::kMicrosecond);
