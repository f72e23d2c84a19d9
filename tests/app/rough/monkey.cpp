/*
 * Feeds made-up input to the engine and runs it frame by frame. Step draws any number of actions,
 * now and then moves the player or disturbs the window, and runs the engine frame last. The
 * choices here all come from the one `dice_`, so the order of the draws matters: adding, dropping
 * or swapping one changes the rest of the run for a given seed. Keys, buttons and fingers may stay
 * down between frames until a later action or Rest lets them go.
 */
#include "app/rough/monkey.h"

#include "core/game_manager.h"
#include "engine/host/display.h"
#include "engine/host/engine.h"
#include "engine/host/time.h"
#include "engine/physics/collider.h"
#include "engine/widgets/canvas_stack.h"
#include "engine/widgets/pointer_handler.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/level/magnet_pickup.h"
#include "gameplay/player/player.h"
#include "support/input_helpers.h"
#include "support/widget_helpers.h"

namespace hedgelight {
namespace {

using enum KeyCode;

// Half of the entries are 0.05, so about half of the frames are long ones. The zero gives a frame
// in which no time passes.
constexpr float kFrameTimes[] = {0, 1.0f / 144, 1.0f / 60, 1.0f / 30, 0.05f, 0.05f, 0.05f, 0.05f};
constexpr KeyCode kWalkingKeys[] = {W, A, S, D, UpArrow, DownArrow, LeftArrow, RightArrow};
// Pick gives equal chances to the entries, so a key listed more often comes up more often: Return
// has 3 chances in 21.
constexpr KeyCode kActionKeys[] = {Return,   Return,  Return,   Escape,  E,       E,
                                   Q,        Space,   F,        Tab,     Alpha1,  Alpha2,
                                   PadUp,    PadDown, PadSouth, PadEast, PadWest, PadNorth,
                                   PadStart, PadBack, LeftShift};
constexpr Resolution kWindowSizes[] = {{640, 360}, {1280, 720}, {641, 997}, {1500, 361}, {1, 1}};
constexpr int kPadCount = 2;
constexpr int kFingerCount = 3;

}  // namespace

// One draw in three leads to another action, so two frames in three have none and the average is
// half an action a frame.
void Monkey::Step() {
  while (dice_.OneIn(3)) Act();
  if (dice_.OneIn(25)) Leap();
  if (dice_.OneIn(100)) UseWindow();
  Engine::Get().Step(dice_.Pick(kFrameTimes));
}

void Monkey::Play(int frames) {
  for (int frame = 0; frame < frames; ++frame) Step();
}

void Monkey::Rest() {
  InputFeed::LoseFocus();
  ResizeScreen(1280, 720);
}

void Monkey::Act() {
  // The upper end is left out, so this draws 0 to 9 and `default` stands for 9 alone.
  switch (dice_.Range(0, 10)) {
    case 0:
    case 1:
    case 2:
      return Strike(dice_.Pick(kActionKeys));
    case 3:
      return Strike(AnyKey());
    case 4:
    case 5: {
      // This draw has its own statement because C++ doesn't fix the order in which arguments are
      // evaluated, and a seed repeats only if the draws keep their order. Two times in three the
      // key is let go, so keys don't pile up.
      const bool held = dice_.OneIn(3);
      return InputFeed::SetKey(
          dice_.Pick(dice_.OneIn(10) ? std::span<const KeyCode>(kActionKeys) : kWalkingKeys), held);
    }
    case 6:
    case 7:
      return UseMouse();
    case 8:
      return UseFinger();
    default:
      return UsePad();
  }
}

KeyCode Monkey::AnyKey() {
  // Starts at 1 to leave out code 0. A draw that falls in the gap is simply made again.
  const int code = dice_.Range(1, kKeyCodeCount);
  // No key has a code between these two.
  const bool unused = code > static_cast<int>(Delete) && code < static_cast<int>(Keypad0);
  return unused ? AnyKey() : static_cast<KeyCode>(code);
}

Vector2 Monkey::AnyPoint() {
  std::vector<Ref<Widget>> controls;
  for (const auto& [widget, surroundings] : CanvasStack::Get().shown()) {
    if (widget.As<PointerHandler>()) controls.push_back(widget);
  }
  // Two times in three this aims at a control that is shown. Otherwise the point may lie a tenth
  // of the screen outside: on a width of 1280, x runs from -128 to 1408.
  if (!controls.empty() && !dice_.OneIn(3))
    return ScreenPointOf(dice_.Pick(controls)->gameObject());
  return {dice_.Range(-0.1f, 1.1f) * Screen::width(), dice_.Range(-0.1f, 1.1f) * Screen::height()};
}

void Monkey::Strike(KeyCode key) {
  Press(key);
  Release(key);
}

void Monkey::UseMouse() {
  InputFeed::MoveMouse(AnyPoint());
  if (dice_.OneIn(2)) return Strike(Mouse0);
  if (dice_.OneIn(3)) return InputFeed::TurnWheel({0, dice_.Range(-5.0f, 5.0f)});
  // A third of the calls get this far. They set a button without its counterpart, so it can stay
  // down while later moves drag.
  const KeyCode button = dice_.OneIn(3) ? Mouse1 : Mouse0;
  InputFeed::SetKey(button, dice_.OneIn(2));
}

void Monkey::UseFinger() {
  const int finger = dice_.Range(0, kFingerCount);
  if (dice_.OneIn(3)) return InputFeed::MoveTouch(finger, AnyPoint());
  // Ending the touch first means that a finger isn't begun twice in a row, though the one ended
  // may not have been down.
  InputFeed::EndTouch(finger);
  if (dice_.OneIn(3)) return;
  InputFeed::BeginTouch(finger, AnyPoint());
  if (dice_.OneIn(2)) InputFeed::EndTouch(finger);
}

void Monkey::UsePad() {
  const int pad = dice_.Range(0, kPadCount);
  if (dice_.OneIn(4)) return InputFeed::DisconnectPad(pad);
  InputFeed::ConnectPad(pad, "Monkey's pad");
  const auto axis = static_cast<PadAxis>(dice_.Range(0, kPadAxisCount));
  InputFeed::SetPadAxis(pad, axis, dice_.OneIn(3) ? 0.0f : dice_.Range(-1.0f, 1.0f));
  // Counts on the pad's buttons being the last key codes, from PadSouth to the end.
  const auto button = static_cast<KeyCode>(dice_.Range(static_cast<int>(PadSouth), kKeyCodeCount));
  InputFeed::SetPadButton(pad, button, dice_.OneIn(4));
}

void Monkey::UseWindow() {
  if (dice_.OneIn(2)) return InputFeed::LoseFocus();
  Display::Get().size = dice_.Pick(kWindowSizes);
}

void Monkey::Leap() {
  const Ref<Player> player = Player::Instance;
  if (!GameManager::IsGameplayActive() || !player || player->frozen) return;
  // At time zero the level's clock has not moved yet, so the player is left where the level put
  // it.
  if (!player->isActiveAndEnabled() || Time::timeSinceLevelLoad() == 0) return;

  std::vector<Ref<Collider>> zones = FindObjectsOfType<Collider>();
  std::erase_if(zones, [](const Ref<Collider>& zone) {
    return !zone->isTrigger || zone->gameObject().GetComponentInParent<MagnetPickup>();
  });
  if (zones.empty()) return;
  const Vector3 aside{dice_.Range(-1.0f, 1.0f), 0, dice_.Range(-1.0f, 1.0f)};
  // The spot is up to one unit from the trigger's centre along x and z, then moved onto the
  // navigation mesh. When that finds no ground, the player stays put.
  const auto ground =
      CharacterMotor::SampleOnNavMesh(dice_.Pick(zones)->transform().position() + aside);
  if (ground) player->transform().SetPosition(*ground);
}

}  // namespace hedgelight
