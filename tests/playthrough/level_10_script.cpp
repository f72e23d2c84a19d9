/*
 * Plays level 10: rings the bell three times under the watch for hazards, then gathers everything
 * and leaves.
 */
#include "engine/scene/transform.h"
#include "playthrough/hazards.h"
#include "playthrough/level_script.h"

namespace hedgelight {
namespace {

constexpr int kLuckyRings = 3;

void RingTheHandBell(Pilot& pilot) {
  GameObject& bell = *GameObject::Find("Garden/Hand Bell");
  const GameObject& handle = bell.transform().Find("Interactable")->gameObject();
  for (int i = 0; i < kLuckyRings; ++i) {
    // Use doesn't wait for the handle, so each ring first makes sure that it is active.
    pilot.WaitUntil([&] { return handle.activeSelf(); }, "the hand bell");
    pilot.Use(bell);
  }
}

const LevelScript kEveningBell(10, [](Pilot& pilot) {
  pilot.ReadDialogue();
  pilot.FreezeCharacters();
  pilot.SetRunning(true);
  pilot.hazards = WatchWarningRings();
  RingTheHandBell(pilot);
  pilot.CollectEverything();
  pilot.Leave();
  // Later walks would otherwise go on dodging.
  pilot.hazards = {};
});

}  // namespace
}  // namespace hedgelight
