// Runs the benchmarks, and ends with a table of their figures against the game's targets.

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <map>

#include "engine/host/format.h"
#include "running_game.h"

namespace hedgelight {
namespace {

// NaN passes through every ratio and product in Targets, so a figure that depends on a benchmark
// that was not run becomes NaN as well, and PrintTable can skip it.
constexpr double kNotRun = std::numeric_limits<double>::quiet_NaN();

struct Figure {
  double value = kNotRun;
  std::string level;  ///< Empty unless it is the worst of all levels.
};

/// Keeps the best repetition of each benchmark, since whatever else the machine does only ever adds
/// time. The measures are "cpu" and "real", in seconds an iteration, and the counters.
class Results : public benchmark::ConsoleReporter {
 public:
  Results() : ConsoleReporter(OO_None) {}

  // The library also reports aggregates such as the mean over repetitions, in calls of their own,
  // and these are dropped. The console shows only the repetition with the least real time, while
  // Keep takes the minimum of each measure by itself, so "cpu" and "real" may come from different
  // repetitions.
  void ReportRuns(const std::vector<Run>& runs) override {
    if (runs.front().run_type != Run::RT_Iteration) return;
    for (const Run& run : runs) Keep(run);
    ConsoleReporter::ReportRuns({std::ranges::min(runs, {}, &Run::real_accumulated_time)});
  }

  // An unknown name or measure gives kNotRun and does not throw, so a filtered run still reaches
  // the table.
  double Of(const std::string& name, const std::string& measure = "cpu") const {
    const auto found = best_.find({name, measure});
    return found == best_.end() ? kNotRun : found->second;
  }

  // The highest value counts as the worst, so the measure must be a cost. The names must match
  // those that BenchmarkEachLevel registers.
  Figure WorstLevel(const std::string& name, const std::string& measure) const {
    Figure worst;
    for (const std::string& level : LevelNames()) {
      const double value = Of(name + "/" + level, measure);
      // A level that was not run is NaN, compares false and cannot replace a real figure.
      if (std::isnan(worst.value) || value > worst.value) worst = {value, level};
    }
    return worst;
  }

 private:
  // Builds names such as "Patrols/100" from the function and its argument. The library's full name
  // would add the iterations and repetitions, and the lookups in Targets would miss it.
  void Keep(const Run& run) {
    std::string name = run.run_name.function_name;
    if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
    const auto keep = [&](const std::string& measure, double value) {
      // With one NaN argument fmin returns the other, so the first value replaces kNotRun.
      best_[{name, measure}] = std::fmin(Of(name, measure), value);
    };
    // The accumulated times are totals: 0.9 s over 1,800 iterations is kept as 0.0005 s.
    keep("cpu", run.cpu_accumulated_time / static_cast<double>(run.iterations));
    keep("real", run.real_accumulated_time / static_cast<double>(run.iterations));
    for (const auto& [counter, value] : run.counters) keep(counter, value);
  }

  std::map<std::pair<std::string, std::string>, double> best_;
};

enum class Bound { AtMost, AtLeast };

// Targets fills the members by position and PrintTable unpacks them so, which ties both to this
// order.
struct Target {
  std::string what;
  Figure figure;
  Bound bound;
  double limit;
  std::string unit;
};

std::vector<Target> Targets(const Results& results) {
  const auto ratio = [&](const std::string& many, const std::string& few) {
    return Figure{results.Of(many) / results.Of(few)};
  };
  // Takes the cost at count 0 off both sides, since a large fixed cost would hide the growth. With
  // 100, 150 and 650 us at 0, 10 and 100, the plain ratio is 4.3 but the net one is 550 / 50 = 11.
  const auto netRatio = [&](const std::string& name, int many, int few) {
    const auto cost = [&](int count) { return results.Of(Format("{}/{}", name, count)); };
    return Figure{(cost(many) - cost(0)) / (cost(few) - cost(0))};
  };
  const auto scaled = [](Figure figure, double factor) {
    return Figure{figure.value * factor, figure.level};
  };
  // Turns a time into a rate: 1 s over 0.0125 s a frame is 80 fps. The slowest level has the
  // lowest rate, so its name still fits.
  const auto timesIn = [](double seconds, Figure figure) {
    return Figure{seconds / figure.value, figure.level};
  };
  using enum Bound;
  return {
      {"10,000 components against plain virtual calls",
       ratio("SmallComponents", "PlainVirtualCalls"), AtMost, 4, "x"},
      {"Headless play against real time", timesIn(kFrame, results.WorstLevel("PlayFrame", "cpu")),
       AtLeast, 30, "x"},
      {"A frame with 100 patrols against 10", ratio("Patrols/100", "Patrols/10"), AtMost, 12, "x"},
      {"  the same, less the empty garden's cost", netRatio("Patrols", 100, 10), AtMost, 12, "x"},
      {"A frame with 10,000 pickups against 1,000", ratio("Pickups/10000", "Pickups/1000"), AtMost,
       12, "x"},
      {"  the same, less the empty garden's cost", netRatio("Pickups", 10'000, 1'000), AtMost, 12,
       "x"},
      {"A frame with a save of 4 MB against a small one", ratio("SaveSize/4000000", "SaveSize/0"),
       AtMost, 1.2, "x"},
      {"Allocations or JSON parses in a steady minute",
       {results.Of("SteadyFrame", "allocations"), "level_01"},
       AtMost,
       0,
       ""},
      {"Drawing at 1280 x 720 with no GPU", timesIn(1, results.WorstLevel("DrawFrame", "real")),
       AtLeast, 60, "fps"},
      {"  in 99 frames of 100, by processor time",
       timesIn(1, results.WorstLevel("DrawFrame", "percentile99")), AtLeast, 60, "fps"},
      {"Loading a level", scaled(results.WorstLevel("LoadLevel", "real"), 1e3), AtMost, 300, "ms"},
      {"From start to the title", {results.Of("StartToTitle", "real") * 1e3}, AtMost, 1000, "ms"},
      {"Peak memory, headless", scaled(results.WorstLevel("PeakMemory", "bytes"), 1e-6), AtMost,
       200, "MB"},
      // The allocator counts the blocks in its own caches as used, which blurs the last digits.
      {"Heap growth over 100 level loads",
       {results.Of("HundredLoads", "growth") * 1e-6},
       AtMost,
       0.1,
       "MB"},
  };
}

/// Leaves out what was not run.
void PrintTable(const std::vector<Target>& targets) {
  // The six spaces stand over the blank and the five-wide unit column of the rows.
  std::cout << Format("\n{:<58}{:>8}      {}\n", "What (and the worst level)", "Measured",
                      "Target");
  for (const auto& [what, figure, bound, limit, unit] : targets) {
    if (std::isnan(figure.value)) continue;
    // A figure exactly at the limit meets it.
    const bool met = bound == Bound::AtMost ? figure.value <= limit : figure.value >= limit;
    std::cout << Format(
        "{:<58}{:>8} {:<5}{:<18}{}\n",
        figure.level.empty() ? what : Format("{} ({})", what, figure.level),
        Format(limit > 0 && limit < 30 ? "{:.2f}" : "{:.0f}", figure.value), unit,
        Format("{} {} {}", bound == Bound::AtMost ? "at most" : "at least", limit, unit),
        met ? "met" : "MISSED");
  }
}

}  // namespace
}  // namespace hedgelight

int main(int argc, char** argv) try {
  // Initialize takes the flags it knows out of argv, so whatever is left over is an unknown
  // argument.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  hedgelight::Results results;
  benchmark::RunSpecifiedBenchmarks(&results);
  hedgelight::PrintTable(hedgelight::Targets(results));
  // A missed target shows in the table alone and does not change the exit code.
  return 0;
} catch (const std::exception& error) {
  // An exception that gets here ends the run before the table is printed.
  std::cerr << "hedgelight_bench: " << error.what() << '\n';
  return 1;
}
