/*
 * Builds small scenes from text and checks what the presentation components have made of them
 * after a known amount of game time. Build creates the objects, Step and RunFor advance the
 * frames, and the assertions read back the fields and positions that the components wrote. No
 * picture is compared. Since a test carries one scene through several steps, its later numbers
 * depend on the earlier ones.
 */
#include "engine/graphics/light.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/graphics/sprite_renderer.h"
#include "gameplay/camera/camera_follow.h"
#include "gameplay/presentation/sprite_effects.h"
#include "support/game_test.h"

namespace hedgelight {
namespace {

using PresentationTest = GameTest;

TEST_F(PresentationTest, SortingFollowsThePositionWithHalvesToEven) {
  GameObject& bush = Build(R"(
- position: [0, 1.0078125, 0.5]
  components: {SpriteRenderer: {}, SpriteMask: {}, DepthSortBySortingOrder: {mask: .}}
)");
  // The order is already set before a frame has run. The expected values fit 64 per unit of y and
  // 16 per unit of z, negated: 1.0078125 * 64 + 0.5 * 16 = 72.5, whose half goes to the even 72.
  // At z = 2 it is 32.
  EXPECT_EQ(bush.GetComponent<SpriteRenderer>()->sortingOrder, -72);
  bush.transform().SetPosition({0, 0, 2});
  Step();
  EXPECT_EQ(bush.GetComponent<SpriteRenderer>()->sortingOrder, -32);
  // The mask has to move along with the renderer's order, or it would stop acting on its own
  // sprite.
  EXPECT_TRUE(bush.GetComponent<SpriteMask>()->ActsOn(-32));
  EXPECT_FALSE(bush.GetComponent<SpriteMask>()->ActsOn(-30));
}

TEST_F(PresentationTest, ASheetShowsTheFrameForItsTime) {
  // Reversing turns the time round before it is scaled to the eight frames: (1 - 0.25) * 8 = 6,
  // not 7 - 2 = 5. Time 0 then gives 8, which is held to the last frame, 7, as is frame 99.
  const struct {
    const char *fields, *sheet;
    int frame;
  } cases[] = {{"time: 0.25", "", 2},
               {"time: 0.25", "reverse: true", 6},
               {"time: 0", "reverse: true", 7},
               {"time: 99, timeIsFrame: true", "", 7}};
  for (const auto& c : cases) {
    GameObject& pose = Build(
        std::string("- components: {SpriteRenderer: {}, SpriteSheetAnimator: ") + "{renderer: ., " +
        c.fields + ", sheet: {frames: 'hero/bramble/walk#0..7', " + c.sheet + "}}}");
    Step();
    // The frames lie side by side in one row, so x divided by the width is the frame's index.
    const Rect& rect = pose.GetComponent<SpriteRenderer>()->sprite->rect();
    EXPECT_EQ(rect.x / rect.width, c.frame) << c.fields << " " << c.sheet;
  }
}

TEST_F(PresentationTest, ADirectionalSpriteTurnsTheShortWayAndWraps) {
  GameObject& sunflower = Build(R"(
- components:
    SpriteRenderer: {}
    DirectionalSprite: {renderer: ., target: Sun, sprites: "hero/bramble/walk#0..7"}
  children: [{name: Sun, position: [-1, 0, 0]}]
)");
  const DirectionalSprite& views = *sunflower.GetComponent<DirectionalSprite>();
  // The view for a target at -x is 6. Passing through 7 on the way shows two steps back across the
  // wrap instead of six forward.
  RunFor(1);
  EXPECT_EQ(views.index, 7);
  RunFor(2);
  EXPECT_EQ(views.index, 6);
}

TEST_F(PresentationTest, TheCameraHurriesWhenFarBehindAddsShakesAndStopsInAPause) {
  Transform& camera = Build(R"(
- components:
    Camera: {}
    CameraFollow: {cameraTransform: ., target: /Target}
- {name: Target, position: [10, 0, 0]}
- {name: Quake, active: false, components: {CameraShaker: {curves: {min: 0.1, max: 0.2}}}}
- {name: Clouds, components: {ParallaxLayer: {factor: [0.5, 0, 0], offset: [0, 0, 3]}}}
)")
                          .transform();
  Step(0.1f);
  EXPECT_EQ(camera.position(), (Vector3{0.9f, 0, 0}));
  // Half of the camera's 0.9 plus the layer's own offset. A layer that read the camera before it
  // moved would still be at x = 0.
  EXPECT_EQ(Find("Clouds").transform().position(), (Vector3{0.45f, 0, 3}));

  Find("Quake").SetActive(true);
  // A step of no time adds no following, so the difference is the shake alone: 0.1 on x and 0.2 on
  // z.
  Step(0);
  EXPECT_EQ(camera.position(), (Vector3{1.0f, 0, 0.2f}));
  GameManager::SetPaused(true);
  Step();
  EXPECT_EQ(camera.position(), (Vector3{1.0f, 0, 0.2f}));
}

// A catch's shake, on a camera that rests over a still target.
TEST_F(PresentationTest, AShakeMovesTheCameraAsFarAtEveryFrameRateAndItComesBackToRest) {
  Transform& camera = Build(R"(
- name: Eye
  position: [4, 20, 2]
  components:
    Camera: {}
    CameraFollow:
      {speed: 12, cameraTransform: ., target: /Target, offset: [0, 20, 0], wantedOffset: [0, 20, 0]}
  children: [effects/shake]
- {name: Target, position: [4, 0, 2]}
)")
                          .transform();
  // The target's position plus the offset, so following adds nothing and each distance measured
  // below is the shake's.
  const Vector3 rest{4, 20, 2};
  const float rates[] = {30, 60, 120, 144};
  float peaks[std::size(rates)] = {};
  for (std::size_t i = 0; i < std::size(rates); ++i) {
    Find("Eye/Shake").SetActive(true);
    for (int frame = 0; frame < rates[i]; ++frame) {
      Step(1 / rates[i]);
      peaks[i] = Mathf::Max(peaks[i], Vector3::Distance(camera.position(), rest));
    }
    // Exact equality, because a remainder left by one shake would add up over the next ones.
    EXPECT_EQ(camera.position(), rest) << rates[i] << " fps";
  }
  EXPECT_GT(peaks[1], 0.25f) << "it shakes at all";
  for (std::size_t i = 0; i < std::size(rates); ++i) {
    EXPECT_NEAR(peaks[i], peaks[1], 0.1f * peaks[1]) << rates[i] << " fps";
  }
}

TEST_F(PresentationTest, ALightDiesDownOverItsDuration) {
  GameObject& ember = Build("- components: {Light: {}, LightFade: {light: ., duration: 2}}");
  RunFor(1);
  EXPECT_NEAR(ember.GetComponent<Light>()->intensity, 2, 0.05f);
  RunFor(2);
  // Three seconds exceed the duration of two, so this also shows that the fade stops at zero.
  EXPECT_EQ(ember.GetComponent<Light>()->intensity, 0);
}

}  // namespace

}  // namespace hedgelight
