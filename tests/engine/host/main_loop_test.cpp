/*
 * Runs the whole main loop on small scenes and checks how a run ends and what it returns. Each
 * test stops the fixture's engine, writes a scene, registers its component type so that the scene
 * can name it, and then calls RunMainLoop, which takes the place of stepping by hand.
 */
#include "engine/host/main_loop.h"

#include "engine/scene/type_info.h"
#include "engine/scene/type_registry.h"
#include "support/engine_test.h"

namespace hedgelight {
namespace {

struct FaultyOnThirdFrame : Component {
  void Update() override {
    if (++updates == 3) throw std::runtime_error("tripped");
  }
  int updates = 0;
};

/// Quits the game on its second update, if asked to.
struct Quitter : Component {
  bool quits = false;
  // Shared by all instances, and it outlives the scene, so the names can be read after a run and
  // must be cleared before the next.
  static inline std::vector<std::string> heard;

  static void Describe(TypeInfo<Quitter>& type) { type.Field("quits", &Quitter::quits); }
  void Update() override {
    if (quits && ++updates == 2) Application::Quit();
  }
  void OnApplicationQuit() override { heard.push_back(name()); }
  int updates = 0;
};

using MainLoopTest = EngineTest;

TEST_F(MainLoopTest, EveryEnabledComponentHearsOnceThatTheRunEnds) {
  StopEngine();
  WriteAsset("scenes/door.yaml", R"(objects:
    - {name: Leaver, components: {Quitter: {quits: true}}}
    - {name: Stayer, components: {Quitter: {}}}
    - {name: Resting, components: {Quitter: {enabled: false}}}
    - {name: Hidden, active: false, components: {Quitter: {}}})");
  options.firstScene = "door";
  options.registerComponents = [](TypeRegistry& types) { types.Add<Quitter>(); };
  // Without a frame count the run lasts until Leaver quits on its second update. With one frame it
  // ends before that, and the farewell must be the same.
  for (const std::optional<int> frames : {std::optional<int>{}, std::optional<int>{1}}) {
    Quitter::heard.clear();
    EXPECT_TRUE(RunMainLoop(options, {.bootScene = "door", .frames = frames}));
    // A disabled component and one on an inactive object hear nothing.
    EXPECT_EQ(Quitter::heard, (std::vector<std::string>{"Leaver", "Stayer"}));
  }
}

TEST_F(MainLoopTest, AHeadlessRunFailsAfterAnyFault) {
  StopEngine();
  WriteAsset("scenes/trip.yaml", "objects: [{name: Wire, components: {FaultyOnThirdFrame: {}}}]");
  options.firstScene = "trip";
  options.registerComponents = [](TypeRegistry& types) { types.Add<FaultyOnThirdFrame>(); };
  // Two frames stop just short of the throw on the third update.
  EXPECT_TRUE(RunMainLoop(options, {.bootScene = "trip", .frames = 2}));
  EXPECT_FALSE(RunMainLoop(options, {.bootScene = "trip", .frames = 5}));
  // The counter equals 3 only once, so the frames after the fault add no other.
  EXPECT_EQ(TakeFaults().size(), 1u);
}

}  // namespace
}  // namespace hedgelight
