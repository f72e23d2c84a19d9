/*
 * Plays the dev scenes through simulated mouse and keys, then checks what their tools leave behind
 * in the scene, on the labels and in the log. Open loads a scene and steps two frames. PointAt
 * turns a spot on the ground into a pixel, ClickAt presses there, and PressButton works the
 * objects under Controls. Those pixels come from the main camera as it stands at the call, so a
 * test that moves the camera must aim again. A Ref tests false once its object is destroyed, which
 * is how tests see a deletion or a reload.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/gizmos.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/host/screen.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "support/game_test.h"
#include "support/input_helpers.h"
#include "support/widget_helpers.h"
#include "tools/editing/debug_edit_cursor.h"
#include "tools/editing/grid_placement_tool.h"
#include "tools/json/json_text_debug_editor.h"
#include "tools/readouts/achievement_enum_logger.h"
#include "tools/showcase/orbit_camera_rig.h"
#include "tools/showcase/prefab_showcase.h"

namespace hedgelight {
namespace {

class DevSceneTest : public GameTest {
 protected:
  void Open(const std::string& name) {
    LoadScene(name);
    StepFrames(2);
  }

  /// Moves the mouse over a point of the ground, and returns where that is on the screen.
  Vector2 PointAt(float x, float z) {
    const Vector2 pixel = ToVector2(Camera::main()->WorldToScreenPoint({x, 0, z}));
    InputFeed::MoveMouse(pixel);
    // Hovering needs frames of its own: the erase test reads the red tint straight after this
    // call, with no click.
    StepFrames(2);
    return pixel;
  }
  void ClickAt(float x, float z, KeyCode button = KeyCode::Mouse0) { Click(PointAt(x, z), button); }

  void PressButton(const std::string& name) {
    ClickOn(Find("Controls/" + name));
    Step();
  }
  static std::string TextOf(const std::string& path) { return Find<Text>(path).text(); }
};

TEST_F(DevSceneTest, EveryOneRunsAndSaysWhatToPress) {
  for (const std::string& name : SceneManager::SceneNames()) {
    if (!name.starts_with("dev_")) continue;
    Open(name);
    RunFor(3);
    EXPECT_FALSE(TextOf("Bar/Help").empty()) << name;
    EXPECT_EQ(CutOffTexts(), std::vector<std::string>{}) << name;
  }
}

TEST_F(DevSceneTest, TheEditCursorCreatesResizesBackwardsMovesAndDeletes) {
  Open("dev_edit_cursor");
  PressButton("Path");
  ClickAt(4.1f, -0.9f);
  const Ref<Transform> block = Find("Objects/Path").transform();
  ClickAt(1, 0, KeyCode::Mouse1);
  // The second corner lies at a smaller x than the first, so the block's position moves to x 2 and
  // its scale stays positive.
  EXPECT_EQ(block->position(), (Vector3{2, 0, -1}));
  EXPECT_EQ(block->localScale(), (Vector3{2, 2, 1}));

  ClickAt(3, 0);
  ClickAt(5, -2);
  // The block moves by the distance between the two clicks, not to the last one: (5, -2) less (3,
  // 0) is (2, -2), which takes (2, -1) to (4, -3).
  EXPECT_EQ(block->position(), (Vector3{4, 0, -3}));

  ClickAt(-1, -3, KeyCode::Mouse2);
  EXPECT_TRUE(block);
  ClickAt(5, -2, KeyCode::Mouse2);
  EXPECT_FALSE(block);
}

TEST_F(DevSceneTest, TheGridToolFillsACellOnceForEachKindAndErasesTheNearest) {
  Open("dev_grid_placement");
  const Transform& shrubs = Find("Shrubs").transform();
  ClickAt(3.3f, -2);
  ClickAt(3.2f, -2);
  // Both clicks snap to x 3.25, so the second finds the cell taken. Two shrubs were there from the
  // start, which makes three.
  ASSERT_EQ(shrubs.childCount(), 3);
  EXPECT_EQ(shrubs.GetChild(2).position(), (Vector3{3.25f, 0, -2}));
  PressButton("Pumpkins Button");
  ClickAt(3.3f, -2);
  EXPECT_NE(TextOf("Readout/Text").find("Pumpkins: 1"), std::string::npos);

  PressButton("Erase");
  const Ref<SpriteRenderer> first = shrubs.GetChild(0).GetComponent<SpriteRenderer>();
  PointAt(-3, 1);
  EXPECT_EQ(first->color, Color::red);
  ClickAt(-3, 1);
  EXPECT_FALSE(first);

  Find("Camera").transform().SetPosition({100, 10, 0});
  ClickAt(100, 0);
  EXPECT_FALSE(Find<GridPlacementTool>("Tool").hovered);
  // The pumpkin shares the new shrub's cell but is not a child of Shrubs: three less the erased
  // one is two.
  EXPECT_EQ(shrubs.childCount(), 2);
}

TEST_F(DevSceneTest, TheSpeedKeysScaleTimeAndThePhysicsStepTogether) {
  Open("dev_readouts");
  // Alpha9 takes 1.2 straight back to 1.0 and goes down by a tenth from there; Minus returns to
  // 1.0.
  const struct {
    KeyCode key;
    float speed;
  } presses[] = {{KeyCode::Alpha0, 1.1f},
                 {KeyCode::Alpha0, 1.2f},
                 {KeyCode::Alpha9, 1.0f},
                 {KeyCode::Alpha9, 0.9f},
                 {KeyCode::Minus, 1.0f}};
  for (const auto& press : presses) {
    Tap(press.key);
    EXPECT_FLOAT_EQ(Time::timeScale(), press.speed);
    // At 1.2 the step is 0.024 s of game time, and 1.2 / 0.024 still gives 50 physics steps per
    // real second.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f * press.speed);
  }
}

TEST_F(DevSceneTest, TheReadoutsFollowThePlayerAndTheFrameRate) {
  Open("dev_readouts");
  EXPECT_TRUE(TextOf("Readout/Text").ends_with("On the checkpoint"));
  Press(KeyCode::A);
  // Frames of 1/40 s instead of the usual 1/60 show that the readout measures the rate. A stays
  // held to walk the player off the checkpoint.
  RunFor(0.6f, 1.0f / 40);
  EXPECT_TRUE(TextOf("Clocks/Fps").starts_with("FPS: 40"));
  EXPECT_TRUE(RunUntil([] { return TextOf("Readout/Text").ends_with("OFF THE CHECKPOINT"); }, 1));

  for (const int number : {0, 6, 16, 17}) AchievementEnumLogger::LogIfDefined(number);
  EXPECT_EQ(CountLogged(LogLevel::Info, "Achievement: "), 2);
  EXPECT_EQ(CountLogged(LogLevel::Info, "Achievement: SkinChosen"), 1);
}

TEST_F(DevSceneTest, TheJsonCommandsEditArraysAndLeaveTheRest) {
  Open("dev_json");
  const std::string save = SaveText();
  for (const char* button :
       {"Zero", "Append", "Repeat", "Number Key", "Append", "Add", "New Key", "Add", "Repeat"}) {
    PressButton(button);
  }
  EXPECT_EQ(Find<JsonTextDebugEditor>("Tools").jsonText,
            R"({"levelsCleared":[1,0,0,1],"totalScore":420,"secretFlags":[null]})");
  EXPECT_EQ(CountLogged(LogLevel::Error, "is not an array"), 1);
  EXPECT_EQ(SaveText(), save);
}

TEST_F(DevSceneTest, TheTickerMovesOneElementAStepAndStaysOnTheLast) {
  WriteAsset("tables/ticker_demo.json", R"({"a": ["one", "two"], "b": 5, "c": ["three"]})");
  Open("dev_json");
  PressButton("Run");
  RunFor(0.5f);
  // The half second before the loop puts each reading midway between two steps. The 5 is not an
  // array and shows as an empty text for one step, and the last element then stays.
  for (const char* shown : {"one", "two", "", "three", "three", "three"}) {
    EXPECT_EQ(TextOf("Ticker/Small"), shown);
    RunFor(1);
  }
}

TEST_F(DevSceneTest, TheLayoutHelpersArrangeCycleAndRename) {
  Open("dev_layout");
  EXPECT_EQ(Find("Beds").transform().GetChild(4).localPosition(), (Vector3{2, -2, 0}));
  EXPECT_EQ(Gizmos::lines().size(), 17u + 11u);

  PressButton("Previous");
  EXPECT_EQ(TextOf("Readout/Text"), "West");
  PressButton("Rename");
  EXPECT_LT(Vector3::Angle(Find("Needle 04").transform().right(), Vector3::left), 0.1f);
  PressButton("Next");
  EXPECT_EQ(TextOf("Readout/Text"), "Needle 01");
}

TEST_F(DevSceneTest, TheShowcasePagesThroughItsPrefabsAndKeepsTheMaterial) {
  Open("dev_showcase");
  const PrefabShowcase& showcase = Find<PrefabShowcase>("Showcase");
  // Rows are 18 pixels high and counted from the top, while screen y grows upwards. Taking off 9
  // more hits the middle: row 2 on a screen 720 high is y 675.
  const auto clickRow = [](float x, int row) {
    Click({x, static_cast<float>(Screen::height() - 18 * row - 9)});
  };
  EXPECT_EQ(showcase.infoText, "1 of 11\nmodel cube\n12 triangles");
  Tap(KeyCode::LeftArrow);
  EXPECT_EQ(showcase.prefabIndex, 10);

  clickRow(130, 9);
  clickRow(100, 2);
  EXPECT_EQ(showcase.currentInstance->name, "fx_burst");

  Tap(KeyCode::DownArrow);
  clickRow(50, 9);
  clickRow(100, 4);
  EXPECT_EQ(showcase.currentInstance->GetComponent<Renderer>()->material->name, "water");
  // An instance left over from the earlier pages would raise this count.
  EXPECT_EQ(FindObjectsOfType<Renderer>().size(), 3u);
}

TEST_F(DevSceneTest, TheOrbitCameraKeepsToItsLimitsAndToItsTarget) {
  Open("dev_showcase");
  const OrbitCameraRig& rig = Find<OrbitCameraRig>("Camera");
  Drag({640, 650}, {640, 150});
  EXPECT_EQ(rig.pitch, 80);
  for (int notch = 0; notch < 100; ++notch) {
    InputFeed::TurnWheel({0, -1});
    Step();
  }
  const Vector3 toTarget = rig.orbitTarget->position() - rig.transform().position();
  EXPECT_NEAR(toTarget.magnitude(), 20, 0.1f);
  EXPECT_LT(Vector3::Angle(toTarget, rig.transform().forward()), 0.1f);
}

TEST_F(DevSceneTest, TheJoystickPushesTheBodyAlongTheAxesThatAreAllowed) {
  Open("dev_joystick");
  const Rigidbody& ball = Find<Rigidbody>("Ball");
  const Vector2 centre = ScreenPointOf(Find("Joystick/Background"));
  const auto pushDiagonally = [&] {
    // The wait lets an earlier push die away, so that the second reading does not carry the first.
    RunFor(5);
    Drag(centre, centre + Vector2{90, 90});
    return ball.velocity;
  };
  const Vector3 free = pushDiagonally();
  EXPECT_GT(free.x, 0.1f);
  EXPECT_NEAR(free.x, free.z, 0.01f);

  PressButton("Horizontal");
  const Vector3 level = pushDiagonally();
  EXPECT_GT(level.x, 0.1f);
  EXPECT_NEAR(level.z, 0, 0.01f);
}

TEST_F(DevSceneTest, AChoiceAndACourierCrossAReload) {
  Open("dev_wiring");
  const Ref<GameObject> before = Find("Mascot");
  PressButton("Owl");
  ASSERT_TRUE(RunUntil([&] { return !before; }, 2));
  Step();
  EXPECT_EQ(Find<Image>("Mascot").sprite->name(), "portraits/owl");
  EXPECT_TRUE(GameObject::Find("Courier"));
}

}  // namespace

}  // namespace hedgelight
