/*
 * Plays level 11: visits the fountain, then gathers everything and leaves, with the hazards
 * watched throughout.
 */
#include "engine/scene/transform.h"
#include "playthrough/hazards.h"
#include "playthrough/level_script.h"

namespace hedgelight {
namespace {

const LevelScript kBeforeMidnight(11, [](Pilot& pilot) {
  pilot.ReadDialogue();
  pilot.FreezeCharacters();
  pilot.SetRunning(true);
  pilot.hazards = WatchWarningRings();
  GameObject& fountain = *GameObject::Find("Garden/Wishing Fountain");
  // Use would walk to within 1 unit; this stops at 2.2, so the pause and the tap follow by hand.
  pilot.WalkTo(fountain.transform().position(), 2.2f);
  pilot.Wait(0.1f);
  pilot.Tap(KeyCode::PadSouth);
  pilot.CollectEverything();
  pilot.Leave();
  pilot.hazards = {};
});

}  // namespace
}  // namespace hedgelight
