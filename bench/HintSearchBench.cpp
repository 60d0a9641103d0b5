// The hint search on a full 7 by 7 board: the worst case (one colour, where every start spends its
// whole step budget) and seeded boards of five, four and three colours with rockets, magnets,
// blockers and covers. The board is read into cells before the search, as the hint manager does.
//   cmake --preset release && cmake --build --preset release --target engine_bench -j3
//   build/release/bench/engine_bench --benchmark_filter=HintSearch
#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

#include "Scripts/Game/Hints/HintBoard.h"
#include "Scripts/Game/Hints/HintSearch.h"

namespace {

using MF::HintBoard;
using MF::HintSearch;

constexpr int Side = 7;

HintBoard OneColourBoard() {
  HintBoard::Cell red;
  red.HasBlock = true;
  red.BlockRole = HintBoard::Role::Coloured;
  red.SubType = 1;
  return HintBoard(std::vector<int>(Side, Side), std::vector<HintBoard::Cell>(Side * Side, red));
}

// Mostly simple blocks of the first `colours` colours, with about one rocket, magnet, blocker and
// cover in every twelve cells.
HintBoard RandomBoard(int colours, unsigned seed) {
  std::mt19937 rng(seed);
  auto roll = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  std::vector<HintBoard::Cell> cells(Side * Side);
  for (auto& cell : cells) {
    cell.HasBlock = true;
    cell.BlockRole = HintBoard::Role::Coloured;
    cell.SubType = 1 + roll(colours);
    const int kind = roll(100);
    if (kind < 8) {
      cell.BlockRole = HintBoard::Role::Wild;
      cell.SubType = 1 + roll(3);
    } else if (kind < 16) {
      cell.BlockRole = HintBoard::Role::Other;
      cell.SubType = roll(3);
    }
    cell.Covered = roll(100) < 8;
  }
  return HintBoard(std::vector<int>(Side, Side), std::move(cells));
}

void Run(benchmark::State& state, const HintBoard& board) {
  HintSearch search;
  std::vector<HintSearch::CellPath> paths;
  for (auto _ : state) {
    paths.clear();
    benchmark::DoNotOptimize(search.PrepareAllSolutions(board, paths));
    benchmark::DoNotOptimize(paths.data());
  }
  state.counters["paths"] = static_cast<double>(paths.size());
  state.counters["longest"] = paths.empty() ? 0.0 : static_cast<double>(paths.front().size());
}

void BM_HintSearchOneColour(benchmark::State& state) { Run(state, OneColourBoard()); }
BENCHMARK(BM_HintSearchOneColour)->Unit(benchmark::kMicrosecond);

// Eight seeded boards per colour count, one benchmark each (argument: seed).
void BM_HintSearchFiveColours(benchmark::State& state) {
  Run(state, RandomBoard(5, static_cast<unsigned>(state.range(0))));
}
void BM_HintSearchFourColours(benchmark::State& state) {
  Run(state, RandomBoard(4, static_cast<unsigned>(state.range(0))));
}
void BM_HintSearchThreeColours(benchmark::State& state) {
  Run(state, RandomBoard(3, static_cast<unsigned>(state.range(0))));
}
BENCHMARK(BM_HintSearchFiveColours)->DenseRange(1, 8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HintSearchFourColours)->DenseRange(1, 8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HintSearchThreeColours)->DenseRange(1, 8)->Unit(benchmark::kMicrosecond);

}  // namespace
