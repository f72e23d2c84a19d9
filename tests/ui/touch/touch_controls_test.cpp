/*
 * Checks the touch controls at two levels. The joystick tests build one stick on a canvas, pull it
 * with a simulated pointer and compare its direction and the place of its background. The overlay
 * tests start a level as on a phone and follow touches on the stick, the item slots and the
 * buttons through to the player, the pause and the HUD. Pulls are given in radii of the stick and
 * turned into pixels by RadiusOf, so they do not depend on the size of the screen.
 */
#include "core/events/delayed_trigger.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/selectable.h"
#include "gameplay/abilities/blink_ability.h"
#include "gameplay/abilities/charge_ability.h"
#include "support/input_helpers.h"
#include "support/level_test.h"
#include "support/widget_helpers.h"
#include "ui/hud/hud_controller.h"
#include "ui/touch/joysticks.h"
#include "ui/touch/touch_controls_overlay.h"

namespace hedgelight {
namespace {

class TouchTest : public LevelTest {
 protected:
  /// Puts the pointer down at a screen point, or drags it there.
  void HoldAt(Vector2 point) {
    // The pointer moves before the button goes down, so a first call presses exactly at the point.
    // A further call without LetGo finds the button already held and becomes a drag.
    InputFeed::MoveMouse(point);
    Press(KeyCode::Mouse0);
    StepFrames(2);
  }
  void LetGo() {
    Release(KeyCode::Mouse0);
    StepFrames(2);
  }
  /// In screen pixels.
  static float RadiusOf(const OnScreenJoystick& stick) {
    // The size is in canvas units; half the width times the scale factor gives the radius in
    // pixels.
    return stick.background->size().x / 2 * Canvas::scaleFactor();
  }

  /// On a screen larger than the design, so that pixels and canvas units differ.
  OnScreenJoystick& BuildJoystick(std::string_view type, std::string_view fields = {}) {
    // The type becomes the name of the component and the fields go at the end of its mapping.
    // Empty fields leave a trailing comma, which YAML allows.
    GameObject& canvas = Build(Format(R"(
- prefab: widgets/canvas
  children:
    - prefab: touch/joystick
      components:
        {}: {{background: Background, handle: Background/Handle, {}}}
)",
                                      type, fields));
    ResizeScreen(1920, 1080);
    return *canvas.GetComponentInChildren<OnScreenJoystick>();
  }

  TouchControlsOverlay& StartOnPhone(std::string_view save) {
    // Platform and save are in place before the level starts, so that the overlay comes up in the
    // right state; on a desktop it is switched off.
    options.platform = RuntimePlatform::Android;
    StartWithSave(save);
    StartLevel(".........\n.........\nP.......L");
    RunFor(0.6f);
    return Find<TouchControlsOverlay>("Hud/Touch");
  }
};

TEST_F(TouchTest, AJoystickTurnsAPullIntoADirection) {
  // Pulls beyond the ring are cut to length 1, and a dead zone of -0.5 works like 0.5, so 0.49
  // gives nothing. With both axes snapping, the angle decides: (0.37, 0.92) is about 68 degrees
  // from the horizontal and snaps straight up, (0.4, -0.9) is about 66 degrees and stays diagonal.
  const struct {
    const char* fields;
    Vector2 pull, direction;
  } cases[] = {
      {"", {0.3f, -0.4f}, {0.3f, -0.4f}},
      {"", {2.5f, 0}, {1, 0}},
      {"deadZone: -0.5", {0.49f, 0}, {0, 0}},
      {"axisOptions: Vertical", {0.5f, 0.6f}, {0, 0.6f}},
      {"axisOptions: Horizontal, snapX: true", {-0.1f, 0.9f}, {-1, 0}},
      {"snapX: true, snapY: true", {0.37f, 0.92f}, {0, 1}},
      {"snapX: true, snapY: true", {0.4f, -0.9f}, {1, -1}},
      {"snapX: true, snapY: true", {-0.92f, 0.37f}, {-1, 0}},
  };
  for (const auto& c : cases) {
    OnScreenJoystick& stick = BuildJoystick("StaticJoystick", c.fields);
    const Vector2 centre = stick.background->screenPosition();
    HoldAt(centre);
    HoldAt(centre + c.pull * RadiusOf(stick));
    EXPECT_LT(Vector2::Distance(stick.Direction(), c.direction), 0.01f) << c.fields;
    LetGo();
    EXPECT_EQ(stick.Direction(), Vector2::zero);
    EXPECT_EQ(stick.handle->anchoredPosition(), Vector2::zero);
    Destroy(stick.gameObject());
  }
}

TEST_F(TouchTest, FloatingJoysticksAppearUnderTheFingerAndSomeTrailAfterIt) {
  // The finger goes 1.5 radii away. A following stick trails by what exceeds its threshold: 0.5
  // with the default, 0.25 with 1.25. The minus sign in the last case makes no difference.
  const struct {
    const char* type;
    const char* fields;
    float trailedRadii;
  } cases[] = {{"PopupJoystick", "", 0},
               {"DragFollowJoystick", "", 0.5f},
               {"ModeSwitchJoystick", "mode: Popup", 0},
               {"ModeSwitchJoystick", "mode: DragFollow, moveThreshold: -1.25", 0.25f}};
  constexpr Vector2 kFinger{100, 500};
  for (const auto& c : cases) {
    SCOPED_TRACE(Format("{} {}", c.type, c.fields));
    OnScreenJoystick& stick = BuildJoystick(c.type, c.fields);
    const GameObject& background = stick.background->gameObject();
    EXPECT_FALSE(background.activeSelf());
    HoldAt(kFinger);
    EXPECT_TRUE(background.activeSelf());
    const Vector2 radius = Vector2::right * RadiusOf(stick);
    HoldAt(kFinger + radius * 1.5f);
    const Vector2 trailed = stick.background->screenPosition() - kFinger;
    EXPECT_LT(Vector2::Distance(trailed, radius * c.trailedRadii), 1);
    EXPECT_NEAR(stick.Horizontal(), 1, 0.001f);
    LetGo();
    EXPECT_FALSE(background.activeSelf());

    // Only the switching type has this component. Changed to Fixed, it must show its background
    // without a touch and put it back in its original place.
    if (const Ref<ModeSwitchJoystick> switching = stick.GetComponent<ModeSwitchJoystick>()) {
      switching->SetMode(JoystickMode::Fixed);
      EXPECT_TRUE(background.activeSelf());
      EXPECT_EQ(stick.background->anchoredPosition(), Vector2::zero);
    }
    Destroy(stick.gameObject());
  }
}

TEST_F(TouchTest, ADesktopHasNoOverlay) {
  StartLevel("P.L");
  EXPECT_FALSE(Find("Hud/Touch").activeSelf());
}

TEST_F(TouchTest, DraggingTheJoystickWalksAndRunsThePlayerUntilAPause) {
  const TouchControlsOverlay& overlay = StartOnPhone("{}");
  const Vector2 centre = overlay.joystick->background->screenPosition();
  // HoldAt runs its frames before the start is noted, so the distance covers just the half second
  // that follows.
  const auto travelOfHalfASecond = [&](Vector2 pull) {
    HoldAt(centre + pull * RadiusOf(*overlay.joystick));
    const Vector3 start = player().transform().position();
    RunFor(0.5f);
    return player().transform().position() - start;
  };
  // Half a second at walkSpeed covers walkSpeed / 2, so half a pull already gives full walking
  // speed, and up on the stick means along z. The next pull goes past the ring and must run.
  EXPECT_NEAR(travelOfHalfASecond({0, 0.5f}).z, player().walkSpeed / 2, 0.2f);
  EXPECT_NEAR(travelOfHalfASecond({1.5f, 0}).x, player().runSpeed / 2, 0.2f);
  LetGo();
  EXPECT_EQ(player().virtualStick, Vector2::zero);

  TouchOn(Find("Playing/Pause"));
  RunFor(0.55f);
  EXPECT_TRUE(GameManager::Instance->paused);
  // Being invisible is not enough: a group that still blocked raycasts would catch touches meant
  // for the menu beneath it.
  EXPECT_EQ(overlay.group->alpha, 0);
  EXPECT_FALSE(overlay.group->blocksRaycasts);
}

TEST_F(TouchTest, TheButtonsInteractUseItemsAndOpenThePanel) {
  const TouchControlsOverlay& overlay = StartOnPhone(R"({"itemStates": [2, 2]})");
  EXPECT_FALSE(overlay.oneItemControls->activeSelf());
  player().items[1]->Refill();
  StepFrames(2);
  TouchOn(Find("Two Items/Second"));
  EXPECT_TRUE(player().items[1]->active);

  EXPECT_FALSE(Find<Selectable>("Touch/Interact").interactable);
  DelayedTrigger& lever =
      *Build("- {name: Lever, components: {DelayedTrigger: {}}}").GetComponent<DelayedTrigger>();
  int pulls = 0;
  lever.onFire.AddListener(&lever, [&] { ++pulls; });
  // The button is disabled while there is nothing to interact with. The step after this call lets
  // it notice the lever before it is touched.
  Player::SetInteractable(lever);
  Step();
  TouchOn(Find("Touch/Interact"));
  EXPECT_EQ(pulls, 1);

  TouchOn(Find("Touch/Guide"));
  Step();
  EXPECT_TRUE(HudController::Instance->panelOpen);
}

TEST_F(TouchTest, ASlotShowsItsItemOnlyWhileThatIsEquipped) {
  // State 2 means equipped; 1 and 0 do not show the item. The second slot stays at 2 throughout,
  // so it must not move up when the first is empty.
  const struct {
    std::string_view save;
    bool first, second;
  } cases[] = {{R"({"itemStates": [2, 2]})", true, true},
               {R"({"itemStates": [1, 2]})", false, true},
               {R"({"itemStates": [0, 2]})", false, true}};
  for (const auto& c : cases) {
    const TouchControlsOverlay& overlay = StartOnPhone(c.save);
    // Refilled in every case, so that the tap fails for the unequipped item because of its state
    // and not for want of a charge.
    player().items[0]->Refill();
    StepFrames(2);
    EXPECT_EQ(overlay.firstIconPaired->enabled(), c.first) << c.save;
    EXPECT_EQ(overlay.secondIcon->enabled(), c.second) << c.save;
    TouchOn(Find("Two Items/First"));
    EXPECT_EQ(dynamic_cast<BlinkAbility&>(*player().items[0]).armed, c.first) << c.save;
  }
}

}  // namespace
}  // namespace hedgelight
