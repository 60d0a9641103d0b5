// The board's upkeep on a full 7 by 7 board: the deadlock check (on a playable board and on a
// stuck one, where every start is walked and fails) and one refill pass (gravity over every
// column after a row of seven blocks has popped, new blocks included).
//   build/test/bench/engine_bench --benchmark_filter='DeadlockCheck|RefillPass'
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Scripts/Game/Factory/BlockFactory.h"
#include "Scripts/Game/Factory/GridMakeParams.h"
#include "Scripts/Game/Grid/Blocks/SimpleBlock.h"
#include "Scripts/Game/Grid/Grid.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace {

using MF::Factory::BlockMakeType;

struct Board {
  Board() {
    Engine::Random::SetSource(std::make_shared<Engine::XorShiftRandom>(7));
    auto* factory = Engine::GameObject::Create("BlockFactory")->AddComponent<MF::Factory::BlockFactory>();
    for (int colour = 1; colour <= 5; ++colour)
      factory->SetTemplate({BlockMakeType::Simple, MF::Factory::BlockMakeSubType(colour)},
                           Engine::Template("Simple", [colour](Engine::GameObject& r) {
                             r.tag = "Block";
                             r.AddComponent<MF::SimpleBlock>()->_type = static_cast<MF::Kinds::Simple>(colour);
                           }));
    grid = Engine::GameObject::Create("Grid")->AddComponent<MF::Grid>();
  }
  // A full board whose colours come from colourOf(column, row); a stuck board keeps them, the
  // random source drawing the same colours at every recolouring.
  template <class F>
  void Fill(F colourOf) {
    auto scripted = std::make_shared<Engine::ScriptedRandom>(7);
    for (int i = 0; i < 9; ++i)
      for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 7; ++r) scripted->PushInt(colourOf(c, r));
    Engine::Random::SetSource(scripted);
    MF::Factory::GridMakeParams params(7, 7);
    for (int c = 0; c < 7; ++c)
      for (int r = 0; r < 7; ++r) {
        auto& cell = params.At(c, r);
        cell.Type = MF::Factory::SlotMakeType::Regular;
        cell.BlockMakeParams = {BlockMakeType::Simple, MF::Factory::BlockMakeSubType(colourOf(c, r))};
      }
    grid->Initialize(params);
    Engine::Random::SetSource(std::make_shared<Engine::XorShiftRandom>(7));
    world.Step();
  }

  Engine::World world;
  MF::Grid* grid = nullptr;
};

// Neighbours in all eight directions differ by 1, 2 or 3 modulo 5: no two touching blocks share
// a colour, so the walk fails from every start.
int StuckColour(int c, int r) { return 1 + (c + 2 * r) % 5; }

void BM_DeadlockCheck_Stuck(benchmark::State& state) {
  Board board;
  board.Fill(StuckColour);
  for (auto _ : state) benchmark::DoNotOptimize(board.grid->IsLevelSolvable());
}

void BM_DeadlockCheck_Playable(benchmark::State& state) {
  Board board;
  // The stuck pattern with one chain in the top right corner, the last cells the walk reaches.
  board.Fill([](int c, int r) { return c == 6 && r >= 4 ? 1 : StuckColour(c, r); });
  for (auto _ : state) benchmark::DoNotOptimize(board.grid->IsLevelSolvable());
}

void BM_RefillPass(benchmark::State& state) {
  Board board;
  board.Fill([](int c, int r) { return 1 + (c + r) % 5; });
  for (auto _ : state) {
    state.PauseTiming();
    for (int c = 0; c < 7; ++c)
      if (MF::Block* block = board.grid->GetSlot(c, 3)->Block()) block->Release();
    board.world.Step();
    state.ResumeTiming();
    for (int c = 0; c < 7; ++c) benchmark::DoNotOptimize(board.grid->MoveBlocksDownInCloumn(c));
  }
}

}  // namespace

BENCHMARK(BM_DeadlockCheck_Stuck)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeadlockCheck_Playable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefillPass)->Unit(benchmark::kMicrosecond);
