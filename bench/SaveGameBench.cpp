// Saving and loading the whole saved state with a realistic amount of progress: 200 levels of
// stars and win/loss statistics, every kind of zombie met, every hero owned.
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release && ninja -C build/bench engine_bench
//   build/bench/bench/engine_bench --benchmark_filter=SaveGame
// With MF_SAVE_BENCH_FILE set, the file measured is also written to that path, so that another
// serializer can be timed on the same bytes (scripts/bench-save.sh times the platform's).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "Scripts/SaveGame/DataContainer.h"
#include "Scripts/SaveGame/SaveFile.h"
#include "Scripts/SaveGame/SaveFileCodec.h"
#include "engine/io/Application.h"

namespace {

std::shared_ptr<MF::Save::DataContainer> RealisticContainer() {
  auto c = MF::Save::DataContainer::MakeNew(1);
  c->_generalData->IsDataTransferred2 = true;
  c->_gameData->LevelID = c->_gameData->CurrentLevelID = 201;
  c->_levelIdData->LevelID = c->_levelIdData->CurrentLevelID = 201;
  c->_playerData->Bullets = MF::InfNumber(123456789.0);
  c->_playerData->Antidotes = MF::InfNumber(4321.0);
  auto& stats = *c->_statsData;
  for (int i = 0; i < 40; ++i) {
    stats.ZombieKillCount[static_cast<size_t>(i)] = 17 * i + 3;
    stats.IsZombieEncountered[static_cast<size_t>(i)] = true;
  }
  for (int level = 0; level <= 200; ++level) {
    stats.LevelWinDict.push_back(level == 0 ? 0 : 1 + level % 3);
    stats.LevelLoseDict.push_back(level % 7);
  }
  for (int level = 0; level < 200; ++level) c->_starData->Star.push_back(1 + level % 3);
  for (int& heroLevel : c->_heroData->HeroLevels) heroLevel = 8;
  c->_notifData->GeneralNotifIds = {101, 102, 103, 104, 105, 106, 107};
  c->_notifData->EnergyNotifIds = {201, 202};
  return c;
}

// The file measured, written once to MF_SAVE_BENCH_FILE when that is set.
std::vector<std::uint8_t> MeasuredFile() {
  static const std::vector<std::uint8_t> file = [] {
    std::vector<std::uint8_t> bytes = MF::Save::SaveFileCodec::Write(*RealisticContainer());
    if (const char* path = std::getenv("MF_SAVE_BENCH_FILE")) {
      std::ofstream(path, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    return bytes;
  }();
  return file;
}

void BM_SaveGameWrite(benchmark::State& state) {
  MeasuredFile();
  const auto container = RealisticContainer();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::vector<std::uint8_t> out = MF::Save::SaveFileCodec::Write(*container);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveGameWrite)->Unit(benchmark::kMicrosecond);

void BM_SaveGameRead(benchmark::State& state) {
  const std::vector<std::uint8_t> file = MeasuredFile();
  for (auto _ : state) {
    auto container = MF::Save::SaveFileCodec::Read(file);
    benchmark::DoNotOptimize(container.get());
  }
  state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_SaveGameRead)->Unit(benchmark::kMicrosecond);

// The same file through the general object graph, which takes every equivalent form of the
// format (and is what the reader falls back on for another writer's files).
void BM_SaveGameWriteGeneral(benchmark::State& state) {
  const auto container = RealisticContainer();
  for (auto _ : state) {
    std::vector<std::uint8_t> out = MF::Save::SaveFileCodec::WriteGraph(*container);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_SaveGameWriteGeneral)->Unit(benchmark::kMicrosecond);

void BM_SaveGameReadGeneral(benchmark::State& state) {
  const std::vector<std::uint8_t> file = MeasuredFile();
  for (auto _ : state) {
    auto container = MF::Save::SaveFileCodec::ReadGraph(file);
    benchmark::DoNotOptimize(container.get());
  }
}
BENCHMARK(BM_SaveGameReadGeneral)->Unit(benchmark::kMicrosecond);

// The whole file path: encode, write a temporary file, flush it to the disk, rename; then read
// and decode. The flush makes this a measure of the disk as much as of the code.
class SaveFileFolder {
 public:
  SaveFileFolder() : _dir(std::filesystem::temp_directory_path() / ("mf-save-bench-" + std::to_string(::getpid()))) {
    _previous = Engine::Application::Settings();
    Engine::ApplicationSettings settings = _previous;
    settings.persistentDataPath = _dir.string();
    Engine::Application::Configure(settings);
    MF::Save::SaveFile::EnsureFolder();
  }
  ~SaveFileFolder() {
    Engine::Application::Configure(_previous);
    std::filesystem::remove_all(_dir);
  }

 private:
  std::filesystem::path _dir;
  Engine::ApplicationSettings _previous;
};

void BM_SaveGameToDisk(benchmark::State& state) {
  SaveFileFolder folder;
  const auto container = RealisticContainer();
  for (auto _ : state) MF::Save::SaveFile::WriteAll(MF::Save::SaveFileCodec::Write(*container));
}
BENCHMARK(BM_SaveGameToDisk)->Unit(benchmark::kMicrosecond);

void BM_SaveGameFromDisk(benchmark::State& state) {
  SaveFileFolder folder;
  MF::Save::SaveFile::WriteAll(MF::Save::SaveFileCodec::Write(*RealisticContainer()));
  for (auto _ : state) {
    auto container = MF::Save::SaveFileCodec::Read(MF::Save::SaveFile::ReadAll());
    benchmark::DoNotOptimize(container.get());
  }
}
BENCHMARK(BM_SaveGameFromDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
