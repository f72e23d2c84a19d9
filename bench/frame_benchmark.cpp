// What a frame of each real level costs, with and without drawing it.

#include <algorithm>
#include <ctime>

#include "core/events/delayed_trigger.h"
#include "core/game_manager.h"
#include "engine/host/screen.h"
#include "engine/host/window.h"
#include "engine/input/input_feed.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/transform.h"
#include "gameplay/level/level_run.h"
#include "gameplay/player/player.h"
#include "playthrough/allocation_count.h"
#include "running_game.h"

namespace hedgelight {
namespace {

/// Runs the hero from lantern to lantern with a pad, through whatever sparks lie on the way. The
/// others see and chase as usual, but a catch has no effect, so the tour takes in the whole garden.
class Tour {
 public:
  Tour(RunningGame& game, const std::string& level) : game_(game) {
    game.StartLevel(level);
    LevelRun::Instance->transform().Find("Caught")->GetComponent<DelayedTrigger>()->onFire = {};
    Player::Instance->running = true;
    InputFeed::ConnectPad(kPad, "Pad");
  }

  /// Readies the next frame. Any dialogue is skipped off the clock.
  void Steer(benchmark::State& state) {
    if (!GameManager::IsGameplayActive()) {
      state.PauseTiming();
      game_.ReadDialogue();
      state.ResumeTiming();
    }
    const Vector3 heading = HeadingFrom(Player::Instance->transform().position());
    InputFeed::SetPadAxis(kPad, PadAxis::LeftX, heading.x);
    InputFeed::SetPadAxis(kPad, PadAxis::LeftY, heading.z);
  }

 private:
  static constexpr int kPad = 0;
  static constexpr float kReach = 0.2f;
  /// A shut wicket may bar the way, so no lantern is tried for longer.
  static constexpr int kMostLegFrames = 10 * kFramesPerSecond;

  Vector3 HeadingFrom(Vector3 hero) {
    const std::vector<Ref<GameObject>>& lanterns = LevelRun::Instance->targets;
    const Vector3 goal = lanterns.at(leg_ % lanterns.size())->transform().position();
    if (++legFrames_ < kMostLegFrames && NavMesh::CalculatePath(hero, goal, path_)) {
      for (std::size_t i = 1; i < path_.corners.size(); ++i) {
        const Vector3 way = path_.corners[i] - hero;
        if (way.magnitude() > kReach) return way.normalized();
      }
    }
    ++leg_;
    legFrames_ = 0;
    return Vector3::zero;
  }

  RunningGame& game_;
  NavMeshPath path_;
  std::size_t leg_ = 0;
  int legFrames_ = 0;
};

void PlayFrame(benchmark::State& state, const std::string& level) {
  RunningGame game;
  Tour tour(game, level);
  for (auto _ : state) {
    tour.Steer(state);
    game.Step();
  }
  state.counters["sparks"] = LevelRun::Instance->pickups;
}
const bool kPlayFrame = BenchmarkEachLevel("PlayFrame", PlayFrame, [](auto& benchmark) {
  benchmark.Iterations(30 * kFramesPerSecond)->Repetitions(3)->Unit(benchmark::kMicrosecond);
});

/// The whole frame as the window's loop runs it, but without waiting for the next.
void DrawFrame(benchmark::State& state, const std::string& level) {
  const DisplayConnection connection;
  RunningGame game;
  Screen::SetVSyncCount(0);
  // A first start would fit the window to the display; the figures are for this size.
  Screen::SetResolution(kDefaultResolution.width, kDefaultResolution.height, false);
  Window window(connection, level);
  Tour tour(game, level);
  std::vector<double> frames;
  for (auto _ : state) {
    tour.Steer(state);
    const std::clock_t start = std::clock();
    window.PollEvents();
    window.painter().BeginFrame();
    game.Step(&window.painter());
    window.painter().EndFrame();
    frames.push_back(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
  }
  std::ranges::sort(frames);
  state.counters["percentile99"] = frames[frames.size() * 99 / 100];
}
const bool kDrawFrame = BenchmarkEachLevel("DrawFrame", DrawFrame, [](auto& benchmark) {
  benchmark.Iterations(20 * kFramesPerSecond)->Unit(benchmark::kMillisecond);
});

/// The patrols walk and the hero stands. Parsing JSON allocates, so it would be counted too.
void SteadyFrame(benchmark::State& state) {
  RunningGame game;
  game.StartLevel("level_01");
  game.RunFor(30);
  std::size_t allocations = 0;
  for (auto _ : state) {
    const std::size_t before = AllocationCount();
    game.Step();
    allocations += AllocationCount() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(SteadyFrame)->Iterations(60 * kFramesPerSecond)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hedgelight
