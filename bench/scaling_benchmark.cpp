// How the cost of a frame grows with the number of things in it.

#include <memory>

#include "core/game_manager.h"
#include "engine/host/format.h"
#include "engine/scene/type_info.h"
#include "running_game.h"

namespace hedgelight {

// In the unnamed namespace the compiler would know every override, and inline the calls.
struct Updatable {
  virtual ~Updatable() = default;
  virtual void Update() {}
};

namespace {

constexpr int kSmallComponents = 10'000;
constexpr int kRepetitions = 5;

template <class Base>
struct Counter : Base {
  void Update() override { ++count; }
  int count = 0;
};

void PlainVirtualCalls(benchmark::State& state) {
  std::vector<std::unique_ptr<Updatable>> counters(kSmallComponents);
  for (auto& counter : counters) counter = std::make_unique<Counter<Updatable>>();
  for (auto _ : state) {
    for (const auto& counter : counters) counter->Update();
  }
}
BENCHMARK(PlainVirtualCalls)->Repetitions(kRepetitions)->Unit(benchmark::kMicrosecond);

/// A whole frame, with each component on an object of its own.
void SmallComponents(benchmark::State& state) {
  RunningGame game;
  for (int i = 0; i < kSmallComponents; ++i) {
    GameObject::Create("Counter").AddComponent<Counter<Component>>();
  }
  game.Step();
  for (auto _ : state) game.Step();
}
BENCHMARK(SmallComponents)->Repetitions(kRepetitions)->Unit(benchmark::kMicrosecond);

/// A level of ten by ten plots, each a ring of lawn round a hedge, to be filled with geese or
/// sparks. The hero stands apart, behind a wall.
class Allotments {
 public:
  Allotments() : rows_(kSide, std::string(kSide, '.')) {
    for (int plot = 0; plot < kPlots * kPlots; ++plot) {
      for (const int row : {2, 3}) rows_[RowOf(plot) + row].replace(ColumnOf(plot) + 2, 2, "##");
    }
    rows_.emplace_back(kSide, '#');
    rows_.push_back("P" + std::string(kSide - 1, '.'));
  }

  /// Each goose has a plot, and walks round its hedge between opposite corners.
  void AddGeese(int count) {
    for (int plot = 0; plot < count; ++plot) {
      geese_ += Format(
          "- {{prefab: characters/goose, position: [{}, 0.05, {}], overrides: {{Route: {{children: "
          "[{{name: Near}}, {{name: Far, position: [{}, {}, 0]}}]}}}}}}\n",
          kOrigin + kCell * (ColumnOf(plot) + 1), kOrigin + kCell * (kSide - RowOf(plot)),
          3 * kCell, -3 * kCell);
    }
  }

  void AddSparks(int count) {
    for (std::string& row : rows_) {
      for (char& cell : row) {
        if (cell != '.' || count <= 0) continue;
        cell = '*';
        count -= kSparksPerCell;
      }
    }
  }

  std::string Scene() const {
    std::string scene = "objects:\n- level/kit\n- prefab: garden/summer\n  grid:\n    map: |\n";
    for (const std::string& row : rows_) scene += "      " + row + "\n";
    return scene + geese_;
  }

 private:
  static constexpr int kPlots = 10, kPlotCells = 5, kSide = kPlots * kPlotCells + 1;
  // As in prefabs/garden/base.yaml.
  static constexpr int kOrigin = 10, kCell = 2, kSparksPerCell = 5;

  static int RowOf(int plot) { return plot / kPlots * kPlotCells; }
  static int ColumnOf(int plot) { return plot % kPlots * kPlotCells; }

  std::vector<std::string> rows_;
  std::string geese_;
};

void MeasureFrames(benchmark::State& state, void (Allotments::*add)(int)) {
  Allotments garden;
  (garden.*add)(static_cast<int>(state.range(0)));
  RunningGame game;
  game.StartLevelFrom(garden.Scene());
  game.RunFor(1);
  for (auto _ : state) game.Step();
}

void OverSeveralLaps(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(30 * kFramesPerSecond)->Repetitions(kRepetitions);
  benchmark->Unit(benchmark::kMicrosecond);
}

void Patrols(benchmark::State& state) { MeasureFrames(state, &Allotments::AddGeese); }
BENCHMARK(Patrols)->Arg(0)->Arg(10)->Arg(100)->Apply(OverSeveralLaps);

void Pickups(benchmark::State& state) { MeasureFrames(state, &Allotments::AddSparks); }
BENCHMARK(Pickups)->Arg(0)->Arg(1'000)->Arg(10'000)->Apply(OverSeveralLaps);

/// A frame of the first level, with so many bytes of old notes added to the save. The screens read
/// the save every frame, and should find it unchanged at no cost.
void SaveSize(benchmark::State& state) {
  RunningGame game;
  game.StartLevel("level_01");
  const std::string notes(static_cast<std::size_t>(state.range(0)), 'n');
  GameManager::EditSave([&](const JsonNode& save) { save.Set("notes", notes); });
  game.RunFor(1);
  for (auto _ : state) game.Step();
}
BENCHMARK(SaveSize)->Arg(0)->Arg(4'000'000)->Apply(OverSeveralLaps);

}  // namespace
}  // namespace hedgelight
