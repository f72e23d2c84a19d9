/*
 * Drives buttons, dialogs, lists, toggles and sliders with simulated mouse, touch, keyboard and
 * stick input. A test shows its widgets from YAML, feeds input, steps frames and compares the
 * selected name or the clicks string, to which listeners append in the order they're called. Tile
 * positions count from the middle of the screen with y up, pointer input from the lower left
 * corner.
 */
#include "engine/host/format.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "widget_test.h"

namespace hedgelight {
namespace {

class ControlsTest : public WidgetTest {
 protected:
  /// A  B      and a dialog with Yes and No, which B opens.
  /// C  D
  /// Wide
  void ShowMenu() {
    Show(R"(
    - name: Menu
      components: {FocusScope: {}, CanvasGroup: {}}
      children:
        - {name: A, prefab: widgets/tile, with: {position: [-200, 200]}}
        - name: B
          prefab: widgets/tile
          with: {position: [200, 200], onClick: [{target: ../../Dialog, call: GameObject.SetActive, with: true}]}
        - {name: C, prefab: widgets/tile, with: {position: [-200, 100]}}
        - {name: D, prefab: widgets/tile, with: {position: [200, 100]}}
        - {name: Wide, prefab: widgets/tile, with: {position: [-10, 0], size: [700, 56]}}
    - name: Dialog
      active: false
      components:
        FocusScope: {firstSelected: No, onCancel: [{target: ., call: GameObject.SetActive, with: false}]}
      children:
        - {name: Yes, prefab: widgets/tile, with: {position: [-200, -100]}}
        - {name: No, prefab: widgets/tile, with: {position: [200, 200]}}
    )");
    // Comes last, since it only reaches buttons that exist by then.
    RecordClicks();
  }

  /// Twenty rows, of which four show, above a Back button.
  ScrollRect& ShowList() {
    Show(R"(
    - components: {FocusScope: {}}
      children:
        - {prefab: widgets/scroll_list, with: {size: [400, 300]}}
        - {name: Back, prefab: widgets/tile, with: {position: [0, -185]}}
    )");
    const Ref<GameObject> row = Build("- widgets/tile");
    for (int i = 0; i < 20; ++i) {
      Instantiate(*row, &Find("Content").transform())->name = Format("Row{}", i);
    }
    Step();
    RecordClicks();
    return Find<ScrollRect>("List");
  }

  void RecordClicks() {
    for (const Ref<Button>& button : FindObjectsOfType<Button>(true)) {
      // The button owns its listener, so the listener goes when the button does.
      button->onClick.AddListener(button.get(), [this, button] { clicks += button->name() + " "; });
    }
  }

  static bool IsInView(std::string_view row) {
    const Rect view = RectOf("Viewport").screenRect();
    const Rect item = RectOf(row).screenRect();
    // Both corners are tested, so a row cut off by the edge doesn't count.
    return view.Contains(item.min()) && view.Contains(item.max());
  }

  std::string clicks;
};

TEST_F(ControlsTest, EveryDeviceChoosesAButtonWhileTheGameIsPaused) {
  ShowMenu();
  Time::SetTimeScale(0);
  Choose(Find("D"), Device::Mouse);
  Choose(Find("C"), Device::Touch);
  Choose(Find("Wide"), Device::Keyboard);
  Choose(Find("A"), Device::Pad);
  EXPECT_EQ(clicks, "D C Wide A ");
}

TEST_F(ControlsTest, ArrowsGoToTheNeighbourThatWayUnlessALinkSaysOtherwise) {
  ShowMenu();
  // Nothing lies above A, so only this link can take an Up from there to Wide.
  Find<Button>("A").selectOnUp = Find<Button>("Wide");
  const struct {
    KeyCode key;
    const char* selected;
  } moves[] = {
      {KeyCode::LeftArrow, "A"},  {KeyCode::RightArrow, "B"},   {KeyCode::DownArrow, "D"},
      {KeyCode::RightArrow, "D"}, {KeyCode::DownArrow, "Wide"}, {KeyCode::RightArrow, "Wide"},
      {KeyCode::UpArrow, "C"},    {KeyCode::UpArrow, "A"},      {KeyCode::UpArrow, "Wide"},
  };
  // Where nothing lies that way the selection stays, as in the first move. Up from Wide picks C,
  // 190 to the side of Wide's middle, over D at 210.
  for (const auto& move : moves) {
    Tap(move.key);
    ASSERT_EQ(SelectedName(), move.selected) << "move " << &move - moves;
  }
  Find<Button>("C").interactable = false;
  Find("D").SetActive(false);
  // With C off and D hidden, Up passes over their row to A.
  Tap(KeyCode::UpArrow);
  EXPECT_EQ(SelectedName(), "A");
}

TEST_F(ControlsTest, HoveringSelectsButARestingMouseLeavesTheKeysAlone) {
  ShowMenu();
  InputFeed::MoveMouse(ScreenPointOf(Find("D")));
  Step();
  EXPECT_EQ(SelectedName(), "D");
  Tap(KeyCode::LeftArrow);
  EXPECT_EQ(SelectedName(), "C");
}

TEST_F(ControlsTest, NothingIsClickedByHalfAClickOrThroughADisabledGroup) {
  ShowMenu();
  Drag(ScreenPointOf(Find("A")), ScreenPointOf(Find("C")));
  Find<CanvasGroup>("Menu").interactable = false;
  ClickOn(Find("A"));
  Tap(KeyCode::Return);
  EXPECT_EQ(clicks, "");
}

TEST_F(ControlsTest, ADialogKeepsTheInputAndHandsTheSelectionBack) {
  ShowMenu();
  Choose(Find("B"), Device::Pad);
  EXPECT_EQ(SelectedName(), "No");
  // The open dialog keeps this click from A, as the final clicks show.
  ClickOn(Find("A"));
  Tap(KeyCode::DownArrow);
  EXPECT_EQ(SelectedName(), "Yes");
  GoBack(Device::Pad);
  EXPECT_EQ(SelectedName(), "B");
  ClickOn(Find("B"));
  EXPECT_EQ(SelectedName(), "No") << "A dialog starts afresh";
  EXPECT_EQ(clicks, "B B ");
}

TEST_F(ControlsTest, OnePressDoesOneThingAcrossAChangeOfScreen) {
  ShowMenu();
  // The stick moves from A to B, whose click opens the dialog while Space is still down; the same
  // press must not go on to click No.
  TiltStick({1, 0});
  Step();
  Press(KeyCode::Space);
  Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space)) << "The game would see the menu's press";
  RunFor(1);
  EXPECT_EQ(clicks, "B ");

  TiltStick({0, 0});
  GoBack();
  TiltStick({0, 1});
  Step();
  // Without this link Up from No leads nowhere, and a wrong repeat would go unseen.
  Find<Button>("Dialog/No").selectOnUp = Find<Button>("Dialog/Yes");
  Find("Dialog").SetActive(true);
  RunFor(1);
  EXPECT_EQ(SelectedName(), "No") << "A direction held from before must not repeat";
}

TEST_F(ControlsTest, ALostSelectionComesBack) {
  ShowMenu();
  SteerTo(Find("D"));
  Find<Button>("D").interactable = false;
  Step();
  // B is 100 away from D and Wide about 233, so the nearest takes over.
  EXPECT_EQ(SelectedName(), "B");
  Destroy(Find("B"));
  // Destruction waits for the end of the first frame, so a second one is allowed for the selection
  // to move.
  StepFrames(2);
  EXPECT_EQ(SelectedName(), "Wide");

  EventSystem::SetSelectedGameObject(nullptr);
  Step();
  EXPECT_EQ(SelectedName(), "");
  Tap(KeyCode::Return);
  EXPECT_EQ(SelectedName(), "Wide");
  EXPECT_EQ(clicks, "");
}

TEST_F(ControlsTest, AHeldStickRepeatsAndTheListFollowsTheSelection) {
  ShowList();
  ASSERT_EQ(SelectedName(), "Row0") << "Rows that come late still get the first selection";
  // The slight sideways tilt must not count, as down is the stronger direction.
  TiltStick({0.2f, -1});
  RunFor(0.35f);
  EXPECT_EQ(SelectedName(), "Row1");
  EXPECT_TRUE(RunUntil([] { return SelectedName() == "Row12"; }, 1.5f));
  EXPECT_TRUE(IsInView("Row12"));
  RunFor(2);
  EXPECT_EQ(SelectedName(), "Back");
  EXPECT_TRUE(IsInView("Row19"));
}

TEST_F(ControlsTest, AListScrollsByWheelDragAndScrollbarWithoutClicking) {
  ScrollRect& list = ShowList();
  InputFeed::MoveMouse({640, 360});
  InputFeed::TurnWheel({0, -2});
  Step();
  // Two notches move the content by 128, so 64 each; the drag below adds its 100 pixels.
  EXPECT_EQ(list.content->anchoredPosition().y, 128);

  const Vector2 row = ScreenPointOf(Find("Row4"));
  Drag(row, row + Vector2{0, 100});
  EXPECT_EQ(list.content->anchoredPosition().y, 228);

  Drag(ScreenPointOf(Find("Handle")), {0, 0});
  EXPECT_EQ(list.verticalNormalizedPosition(), 0);
  // The list is at its end, so Row14 lies above the four rows that show.
  Click(ScreenPointOf(Find("Row14")));
  EXPECT_EQ(clicks, "") << "Nor is a row hit outside the viewport";

  ClickOn(Find("Row2"));
  EXPECT_EQ(clicks, "Row2 ");
}

TEST_F(ControlsTest, AGroupNotifiesTheOldToggleFirstAndKeepsOneOn) {
  Show(R"(
    - components: {ToggleGroup: {}, ListLayout: {}}
      children:
        - {name: A, prefab: widgets/control, components: {Toggle: {isOn: true}}}
        - {name: B, prefab: widgets/control, components: {Toggle: {mark: Glow}}}
  )");
  for (const Ref<Toggle>& toggle : FindObjectsOfType<Toggle>()) {
    toggle->onValueChanged.AddListener(
        toggle.get(), [this, toggle](bool on) { clicks += toggle->name() + (on ? "+" : "-"); });
  }
  ClickOn(Find("B"));
  // A second click can't turn off the group's only lit toggle, and setting it to the state it has
  // notifies nobody.
  ClickOn(Find("B"));
  Find<Toggle>("B").SetIsOn(true);
  EXPECT_EQ(clicks, "A-B+");
  EXPECT_TRUE(Find("B/Glow").activeSelf());
}

TEST_F(ControlsTest, ASliderFollowsItsTrackAndStepsByKeys) {
  Show(R"(
    - name: S
      prefab: widgets/control
      components: {RectTransform: {size: [600, 56]}, Slider: {value: 0.5, step: 0.1, handle: Track/Knob}}
      children:
        - name: Track
          components: {RectTransform: {size: [200, 10]}}
          children: [{name: Knob, components: {RectTransform: {}}}]
  )");
  Slider& slider = Find<Slider>("S");
  slider.onValueChanged.AddListener(&slider, [this](float v) { clicks += Format("{:.2f} ", v); });

  // The track spans x 540 to 740. A click at 400 is left of it and changes nothing.
  Click({400, 360});
  // 584 gives 44 / 200 = 0.22 and 586 gives 0.23; the height no longer matters once the drag has
  // begun.
  Drag({584, 360}, {586, 100});
  // One step from 0.23 would be 0.33, which snaps to 0.30 and puts the knob at 540 + 60 = 600.
  Tap(KeyCode::RightArrow);
  EXPECT_NEAR(ScreenPointOf(Find("Knob")).x, 600, 0.01f);
  // Pressing at 600 leaves 0.30 as it was. Past the track's end the value is held at 1.00, so the
  // last key reports nothing.
  Drag({600, 360}, {1200, 360});
  Tap(KeyCode::RightArrow);
  EXPECT_EQ(clicks, "0.22 0.23 0.30 1.00 ");
}

struct TouchPad : PointerHandler {
  void OnPointerDown(const PointerEvent&) override { heard += "down "; }
  void OnDrag(const PointerEvent& pointer) override { heard += Format("{} ", pointer.delta.x); }
  void OnPointerUp(const PointerEvent&) override { heard += "up "; }

  std::string heard;
};

TEST_F(ControlsTest, EachFingerKeepsItsOwnWidget) {
  Show(R"(
    - {name: Pad, components: {RectTransform: {anchor: stretch-left, size: [400, 0]}, Image: {}}}
    - {name: Jump, prefab: widgets/tile, with: {Button.navigable: false}}
  )");
  RecordClicks();
  const TouchPad& pad = Find("Pad").AddComponent<TouchPad>();
  InputFeed::BeginTouch(7, {100, 100});
  Step();
  TouchOn(Find("Jump"));
  // Another finger on a pad that's already held brings no second down.
  TouchAt({200, 200});
  // Finger 7 leaves the pad, which is 400 wide, yet still drives it: 600 - 100 = 500.
  InputFeed::MoveTouch(7, {600, 100});
  Step();
  // Hiding the pad and then lifting the finger must give one up between them.
  Find("Pad").SetActive(false);
  InputFeed::EndTouch(7);
  Step();
  EXPECT_EQ(pad.heard, "down 500 up ");
  EXPECT_EQ(clicks, "Jump ");
  EXPECT_EQ(SelectedName(), "");
}

}  // namespace
}  // namespace hedgelight
