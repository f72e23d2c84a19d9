#include "engine/scene/transform.h"
#include "gameplay/mechanics/jump_sequence.h"
#include "playthrough/hazards.h"
#include "playthrough/level_script.h"

namespace hedgelight {
namespace {

const LevelScript kToadsCourt(12, [](Pilot& pilot) {
  pilot.ReadDialogue();
  pilot.FreezeCharacters();
  pilot.SetRunning(true);
  pilot.hazards = WatchWarningRings();
  const Ref<JumpSequence> toad = FindObjectOfType<JumpSequence>(true);
  const Vector3 throne = toad->transform().position();

  // The shut gate leaves the rest of the marsh for later.
  pilot.WalkTo(throne);
  for (int phase = 0; phase < std::ssize(toad->phaseStartEvents); ++phase) {
    pilot.FreezeCharacters();  // Each dance brings another goose.
    pilot.Pursue([=] { return throne; }, [&] { return toad->marker->activeSelf(); }, "a leap");
    pilot.CollectReachable();
    pilot.Pursue([=] { return throne; }, [&] { return toad->phase > phase; }, "a dance");
  }
  pilot.CollectEverything();
  pilot.Leave();
  pilot.hazards = {};
});

}  // namespace
}  // namespace hedgelight
