/*
 * Checks how the ground, walls and the navigation mesh shape a character's movement. Most tests
 * open the lawn with a patch or a wall added, hold keys or move the ground, and then compare how
 * far the hero has come from its start. The last one sends guards to target points instead.
 * Distances follow from the walk speed of 2 units a second.
 */
#include "engine/graphics/sprite_renderer.h"
#include "gameplay/bare_level_test.h"
#include "gameplay/characters/ground_surface.h"

namespace hedgelight {
namespace {

class CharacterMotorTest : public BareLevelTest {
 protected:
  /// A patch of ground that stands just proud of the lawn, under the hero.
  static std::string Patch(const std::string& name, const std::string& surface) {
    // Centred at -0.49 and one unit thick, the patch has its top at 0.01, above the lawn's 0, so
    // it is the ground found first from above. It spans 14 to 26 in x and z.
    return "- {name: " + name + ", layer: Ground, position: [20, -0.49, 20], components: " +
           "{BoxCollider: {size: [12, 1, 12]}, GroundSurface: {" + surface + "}}}\n";
  }
};

// Walking right covers (2, 0) in a second. A cross factor of 1 adds as much along z, the scale
// halves x, and the offset pushes by one unit a second whatever the step.
TEST_F(CharacterMotorTest, GroundBendsScalesAndPushesAStep) {
  const struct {
    const char* surface;
    Vector3 inOneSecond;
  } cases[] = {{"", {2, 0, 0}},
               {"crossFactor: 1", {2, 0, 2}},
               {"scale: [0.5, 1]", {1, 0, 0}},
               {"offset: [0, -1]", {2, 0, -1}}};
  for (const auto& c : cases) {
    Open(Patch("Patch", c.surface));
    Press(KeyCode::D);
    RunFor(0.1f);
    // Measured from here, so that the first frames after the key press don't count.
    const Vector3 before = Travelled();
    RunFor(1);
    EXPECT_LT(Vector3::Distance(Travelled() - before, c.inOneSecond), 0.01f) << c.surface;
    // The key would otherwise still be held when the next case opens its scene.
    Release(KeyCode::D);
  }
}

TEST_F(CharacterMotorTest, AWallStopsOnlyTheAxisThatRunsIntoIt) {
  Open(Wall(21.5f));
  Press(KeyCode::D);
  Press(KeyCode::W);
  RunFor(2);
  // The wall's near face is at 21, and the hero with its radius of 0.4 stops near 20.5. Along z it
  // keeps its share of the diagonal, 2 / sqrt(2) = 1.41 a second, or 2.8 in two seconds.
  EXPECT_NEAR(Travelled().x, 0.5f, 0.05f);
  EXPECT_NEAR(Travelled().z, 2.8f, 0.05f);
}

TEST_F(CharacterMotorTest, AMovingSurfaceCarriesWhoStandsOnIt) {
  Open(Patch("Raft", "moving: true"));
  Step();
  // No key is down, so the hero doesn't walk, and it must follow the raft's shift within the next
  // frame.
  Find("Raft").transform().Translate({0.5f, 0, 0.2f});
  Step();
  EXPECT_NEAR(Travelled().x, 0.5f + 0.5f * kFrame, 1e-4f);
  EXPECT_NEAR(Travelled().z, 0.2f, 1e-4f);
}

TEST_F(CharacterMotorTest, DeepWaterLowersAndWetsTheSkin) {
  Open(Patch("Pond 06", "depth: -0.5, tint: [0, 0, 1]"));
  // Gives the skin time to sink to the full depth before it is measured.
  RunFor(0.3f);
  const CharacterSkin& skin = *motor().skin;
  EXPECT_FALSE(skin.dryObject->activeSelf());
  EXPECT_EQ(skin.wetRenderer->color, (Color{0, 0, 1, 1}));
  EXPECT_FLOAT_EQ(skin.transform().localPosition().y, -0.5f);
  EXPECT_FLOAT_EQ(skin.waterLine->transform().localScale().y, 0.5f);

  Find("Pond 06").SetActive(false);
  // With the pond gone the lawn is the ground again, and one frame is enough to dry the skin.
  Step();
  EXPECT_TRUE(skin.dryObject->activeSelf());
}

TEST_F(CharacterMotorTest, AFrameOfNoTimeGivesNoVelocity) {
  Open();
  Press(KeyCode::D);
  StepFrames(2);
  EXPECT_NEAR(motor().velocity.x, 2, 0.01f);
  // Velocity is distance over time, and a frame of zero seconds must give zero rather than a
  // division by zero.
  Step(0);
  EXPECT_EQ(motor().velocity, Vector3::zero);
}

// Guard stands on the mesh but its target is far off it; Stray is the other way round. Either way
// there is no path, so both stay put and an error is logged.
TEST_F(CharacterMotorTest, WithNoMeshNearEitherEndACharacterStaysWhereItIs) {
  Open(Guard("Guard", 10, 10) + Guard("Stray", 90, 90));
  guard().targetPoint = {-50, 0, -50};
  guard("Stray").targetPoint = kStart;
  RunFor(1);
  EXPECT_LT(Vector3::Distance(guard().transform().position(), {10, 0.05f, 10}), 0.1f);
  EXPECT_LT(Vector3::Distance(guard("Stray").transform().position(), {90, 0.05f, 90}), 0.1f);
  EXPECT_GT(CountLogged(LogLevel::Error, "stays where it is"), 0);
}

}  // namespace

}  // namespace hedgelight
