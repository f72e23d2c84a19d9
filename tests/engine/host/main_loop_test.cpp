#include "engine/host/main_loop.h"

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

using MainLoopTest = EngineTest;

TEST_F(MainLoopTest, AHeadlessRunFailsAfterAnyFault) {
  StopEngine();
  WriteAsset("scenes/trip.yaml", "objects: [{name: Wire, components: {FaultyOnThirdFrame: {}}}]");
  options.firstScene = "trip";
  options.registerComponents = [](TypeRegistry& types) { types.Add<FaultyOnThirdFrame>(); };
  EXPECT_TRUE(RunMainLoop(options, {.bootScene = "trip", .frames = 2}));
  EXPECT_FALSE(RunMainLoop(options, {.bootScene = "trip", .frames = 5}));
  EXPECT_EQ(TakeFaults().size(), 1u);
}

}  // namespace
}  // namespace hedgelight
