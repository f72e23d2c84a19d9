/*
 * Polls one named action every frame and raises an event when its key goes down. `Update` asks
 * `CanFire`, resolves the name and then tests the key, with the console pad as a second source for
 * the confirm action alone. A call to `Fire` through its hook skips both the gameplay and the
 * suppress test.
 */
#include "core/input/action_key_trigger.h"

#include <stdexcept>

#include "core/game_manager.h"
#include "core/input/key_bindings.h"
#include "core/local_mode.h"
#include "engine/host/log.h"
#include "engine/input/input.h"
#include "engine/scene/type_info.h"

namespace hedgelight {
namespace {

constexpr std::string_view kSuppressButton = "Suppress";
constexpr int kPadConfirmButton = 17;
constexpr int kPadFirstFaceButton = 1;

bool ConsoleConfirmWentDown() {
  return WasConsoleButtonPressed(kPadConfirmButton) || WasConsoleButtonPressed(kPadFirstFaceButton);
}

}  // namespace

void ActionKeyTrigger::Describe(TypeInfo<ActionKeyTrigger>& type) {
  type.Field("onPressed", &ActionKeyTrigger::onPressed)
      .Required("action", &ActionKeyTrigger::action)
      .Field("onlyDuringGameplay", &ActionKeyTrigger::onlyDuringGameplay)
      .Hook("Fire", &ActionKeyTrigger::Fire);
}

bool ActionKeyTrigger::CanFire() const {
  return !onlyDuringGameplay || GameManager::IsGameplayActive();
}

void ActionKeyTrigger::Fire() {
  if (enabled()) onPressed.Invoke();
}

void ActionKeyTrigger::Update() {
  if (!CanFire()) return;
  const std::optional<KeyAction> watched = FindKeyAction(action);
  // An unknown name throws on the first update that gets past `CanFire`, not when the component is
  // loaded.
  if (!watched) throw std::invalid_argument("there is no key action \"" + action + '"');

  if (KeyBindings::Instance->WentDown(*watched)) {
    // Tested inside the branch, so a suppressed confirm key does not fall through to the pad test
    // below.
    if (!Input::GetButton(kSuppressButton)) Fire();
  } else if (*watched == KeyAction::Confirm && ConsoleConfirmWentDown()) {
    Log::Info("{} was confirmed on the pad", name());
    Fire();
  }
}

}  // namespace hedgelight
