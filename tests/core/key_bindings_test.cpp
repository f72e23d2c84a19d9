/*
 * Drives keyboard and pad input through a running game and checks what the bindings make of it.
 * The platform chooses the starting key set and control scheme, the cycle keys move both on, and
 * held arrows combine into a move vector. The last test follows a key press to a trigger's
 * listeners and through the conditions that silence it.
 */
#include "core/input/key_bindings.h"

#include "core/input/action_key_trigger.h"
#include "core/input/control_scheme_selector.h"
#include "support/game_test.h"
#include "support/input_helpers.h"

namespace hedgelight {
namespace {

using KeyBindingsTest = GameTest;

TEST_F(KeyBindingsTest, ThePlatformChoosesTheAlternativeSetAndTheScheme) {
  using enum PlatformKind;
  const std::pair<PlatformKind, int> cases[] = {
      {Pc, 0}, {ConsoleANext, 1}, {ConsoleB, 0}, {Handheld, 2}};
  for (const auto& [kind, index] : cases) {
    StartOnPlatform(kind);
    EXPECT_EQ(KeyBindings::Instance->alternativeIndex, index) << ToString(kind);
    EXPECT_EQ(ControlSchemeSelector::Instance->Scheme(), index) << ToString(kind);
  }
}

TEST_F(KeyBindingsTest, TheCycleKeysGoRoundTheSetsAndTheSchemes) {
  KeyBindings& keys = *KeyBindings::Instance;
  // With two sets the cycle wraps after index 1, which gives the expected 1, 0, 1.
  keys.alternativeSets.resize(2);
  for (const int expected : {1, 0, 1}) {
    Tap(keys.cycleKey);
    EXPECT_EQ(keys.alternativeIndex, expected);
  }
  keys.SelectAlternativeSet(3);
  EXPECT_EQ(keys.alternativeIndex, 1);

  ControlSchemeSelector& selector = *ControlSchemeSelector::Instance;
  selector.SetScheme(0);
  for (const int expected : {1, 2, 0}) {
    Tap(selector.bindings[ControlSchemeSelector::kCycleScheme].key);
    EXPECT_EQ(selector.Scheme(), expected);
  }
}

TEST_F(KeyBindingsTest, RightAndUpWinOverLeftAndDown) {
  Press(KeyCode::LeftArrow);
  Press(KeyCode::DownArrow);
  Step();
  EXPECT_EQ(ControlSchemeSelector::Instance->GetMoveVector(), Vector2(-1, -1));
  // Left and Down are still held here, so the result shows which side wins and not merely the
  // latest keys.
  Press(KeyCode::RightArrow);
  Press(KeyCode::UpArrow);
  Step();
  EXPECT_EQ(ControlSchemeSelector::Instance->GetMoveVector(), Vector2(1, 1));
}

TEST_F(KeyBindingsTest, ATriggerHearsBothSetsUnlessSuppressedOrOutOfPlay) {
  ActionKeyTrigger& trigger =
      *Build("- {name: Key, components: {ActionKeyTrigger: {action: pause}}}")
           .GetComponent<ActionKeyTrigger>();
  int count = 0;
  trigger.onPressed.AddListener(&trigger, [&count] { ++count; });
  // Resets the counter for each tap and demands exactly one call, so a trigger that fires twice
  // for one press fails as well.
  const auto fires = [&count](KeyCode key) {
    count = 0;
    Tap(key);
    return count == 1;
  };

  EXPECT_TRUE(fires(KeyCode::Escape));
  EXPECT_TRUE(fires(KeyCode::PadStart));
  EXPECT_FALSE(fires(KeyCode::Return));
  GameManager::SetPaused(true);
  EXPECT_FALSE(fires(KeyCode::Escape));
  trigger.onlyDuringGameplay = false;
  EXPECT_TRUE(fires(KeyCode::Escape));
  // Alt stays down during the tap, which silences a trigger that has just fired for the same key.
  Press(KeyCode::LeftAlt);
  EXPECT_FALSE(fires(KeyCode::Escape));
}

}  // namespace
}  // namespace hedgelight
