// How long the game takes to start and to load its levels, and how much memory it holds.

#include <malloc.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/host/format.h"
#include "running_game.h"

namespace hedgelight {
namespace {

/// From the request up to the end of the level's first frame, with no file read before.
void LoadLevel(benchmark::State& state, const std::string& level) {
  RunningGame game;
  for (auto _ : state) {
    game.Load(level);
    game.Step();
  }
}
const bool kLoadLevel = BenchmarkEachLevel("LoadLevel", LoadLevel, [](auto& benchmark) {
  benchmark.Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
});

/// Runs the real executable to its end, and returns its peak resident memory in bytes.
double RunExecutable(const std::string& options) {
  const TemporaryFolder folder;
  // The paths travel in variables, so that the shell reads nothing into them.
  setenv("GAME", (Files::ExecutableFolder() + "/hedgelight").c_str(), 1);
  setenv("DATA", folder.path.c_str(), 1);
  // A child of this process would be charged with our own memory too; a child of `time` is not.
  const std::string command =
      R"(env time --format %M --output "$DATA/peak" "$GAME" --data-dir "$DATA" )" + options;
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
  return 1024 * std::stod(Files::ReadAll(folder / "peak").value());
}

/// In a window, and including the way out. The second frame is the title's first.
void StartToTitle(benchmark::State& state) {
  for (auto _ : state) RunExecutable("--frames 2");
}
BENCHMARK(StartToTitle)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

void PeakMemory(benchmark::State& state, const std::string& level) {
  for (auto _ : state) {
    state.counters["bytes"] = RunExecutable(Format("--headless --scene {} --frames 600", level));
  }
}
const bool kPeakMemory = BenchmarkEachLevel("PeakMemory", PeakMemory, [](auto& benchmark) {
  benchmark.Iterations(1)->Unit(benchmark::kMillisecond);
});

double HeapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// Goes round the levels, and compares the heap at the title before and after. A first round fills
/// the caches.
void HundredLoads(benchmark::State& state) {
  const std::vector<std::string> levels = LevelNames();
  RunningGame game;
  const auto heapAfter = [&](std::size_t loads) {
    for (std::size_t i = 0; i < loads; ++i) game.StartLevel(levels[i % levels.size()]);
    game.Load("title");
    game.Step();
    return HeapInUse();
  };
  const double before = heapAfter(levels.size());
  for (auto _ : state) state.counters["growth"] = heapAfter(100) - before;
  state.counters["heap"] = before;
}
BENCHMARK(HundredLoads)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace hedgelight
