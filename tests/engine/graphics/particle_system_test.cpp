/*
 * Runs particle emitters through simulated time and checks their counts, their state and the
 * pixels they draw. Emitter builds an object from YAML fields and hands back its component, RunFor
 * or Step moves time on, and Draw fills the picture that At reads, so a change shows in At only
 * after another Draw.
 */
#include "engine/graphics/particle_system.h"

#include <algorithm>

#include "drawing_test.h"

namespace hedgelight {
namespace {

class ParticleTest : public DrawingTest {
 protected:
  ParticleSystem& Emitter(const std::string& fields) {
    return *Build("- {name: Emitter, components: {ParticleSystem: {" + fields + "}}}")
                .GetComponent<ParticleSystem>();
  }
};

TEST_F(ParticleTest, EmitsTheSameAtAnyFrameRate) {
  for (const float rate : {20.0f, 60.0f, 144.0f}) {
    ParticleSystem& system = Emitter(
        "rate: 10, duration: 1, lifeSeconds: [9, 9], bursts: [{count: 5}, {time: 0.5, count: "
        "100}]");
    RunFor(2.25f, 1 / rate);
    // The rate gives 10 x 2.25 = 22.5, so 22 whole particles. The burst of 5 fires at 0, 1 and 2
    // s, the burst of 100 at 0.5 and 1.5 s, and a life of 9 s keeps them all countable.
    EXPECT_EQ(system.particleCount(), 22 + 3 * 5 + 2 * 100) << rate;
  }
}

TEST_F(ParticleTest, AOneOffEndsWithItsLastParticleAndRestartsWhenShownAgain) {
  ParticleSystem& system = Emitter("loop: false, duration: 0.1, rate: 0, bursts: [{count: 8}]");
  RunFor(0.5f);
  EXPECT_TRUE(system.isPlaying());
  system.gameObject().Restart();
  EXPECT_EQ(system.particleCount(), 0);
  RunFor(0.9f);
  EXPECT_EQ(system.particleCount(), 8);
  RunFor(0.2f);
  EXPECT_EQ(system.particleCount(), 0);
  EXPECT_FALSE(system.isPlaying());
}

TEST_F(ParticleTest, PlayAndStopReachChildrenAndLetLiveParticlesFinish) {
  ParticleSystem& child = Emitter("playOnEnable: false, rate: 20");
  ParticleSystem& parent = Emitter("playOnEnable: false");
  child.transform().SetParent(&parent.transform());
  RunFor(0.5f);
  EXPECT_EQ(child.particleCount(), 0);

  parent.Play();
  RunFor(0.52f);
  parent.Stop();
  EXPECT_FALSE(child.isPlaying());
  RunFor(0.3f);
  // 20 a second for 0.52 s is 10.4, so 10 particles, and 0.3 s after the stop there are neither
  // more nor fewer.
  EXPECT_EQ(child.particleCount(), 10);
  RunFor(1);
  EXPECT_EQ(child.particleCount(), 0);
}

TEST_F(ParticleTest, StaysBehindInWorldSpaceAndFollowsInLocalSpace) {
  for (const bool worldSpace : {true, false}) {
    ParticleSystem& system =
        Emitter("sprite: flag, startSize: 2, speed: [0, 0], rate: 0, bursts: [{count: 1}]");
    system.worldSpace = worldSpace;
    // Mirroring puts the flag's red left half on the right, where both samples are taken.
    system.transform().SetLocalScale({-1, 1, 1});
    Step();
    system.transform().SetPosition({5, 0, 0});
    Draw();
    EXPECT_EQ(At(0.5f, 0), worldSpace ? kRed : kBlack);
    EXPECT_EQ(At(5.5f, 0), worldSpace ? kBlack : kRed);
    Destroy(system.gameObject());
  }
}

TEST_F(ParticleTest, MovesGrowsAndChangesColourOverItsLife) {
  Emitter(
      R"(sprite: white, rate: 0, bursts: [{count: 1}], duration: 9, lifeSeconds: [2, 2], spread: 0,
      direction: 0, speed: [3, 3], startSize: 1, sizeOverLife: [1, 3], colorOverLife: ["#f00", "#00f"])");
  RunFor(1);
  Draw();
  // Halfway through its 2 s the particle is at x = 3 and 2 units wide, so it spans 2 to 4, with
  // its colour midway between red and blue.
  EXPECT_NEAR(At(3.9f, 0.9f).r, 127, 4);
  EXPECT_NEAR(At(2.1f, -0.9f).b, 127, 4);
  EXPECT_EQ(At(4.1f, 0), kBlack);
}

TEST_F(ParticleTest, RepeatsWithTheSeedAndLeavesTheGamesRandomNumbersAlone) {
  const auto run = [&] {
    SetUp();
    Emitter("rate: 100, shape: Circle, radius: 3");
    RunFor(0.5f);
    Draw();
    return std::move(picture);
  };
  const Texture first = run();
  EXPECT_LT(std::ranges::count(first.pixels(), kBlack), 1280 * 720 - 5000);
  EXPECT_TRUE(std::ranges::equal(run().pixels(), first.pixels()));
  // The first number still matches a fresh stream of the same seed, so the emitter drew none from
  // the shared one.
  EXPECT_EQ(Random::value(), RandomStream(options.seed).value());
}

}  // namespace
}  // namespace hedgelight
