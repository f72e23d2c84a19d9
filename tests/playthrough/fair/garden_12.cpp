#include "engine/scene/transform.h"
#include "gameplay/mechanics/jump_sequence.h"
#include "playthrough/fair/fair_player.h"
#include "playthrough/fair/fair_script.h"
#include "playthrough/hazards.h"
#include "playthrough/pilot.h"

namespace hedgelight {
namespace {

// The toad's landing is marked before it lands, and kept off. In each of his dances the hedgehog
// waits for the leap, gathers what it scattered, and waits out the dance.
const FairScript kToadsCourt(12, [](FairPlayer& player) {
  Pilot& pilot = player.pilot;
  pilot.hazards = WatchWarningRings();
  pilot.ReadDialogue();
  pilot.SetRunning(true);
  const Ref<JumpSequence> toad = FindObjectOfType<JumpSequence>(true);
  const Vector3 throne = toad->transform().position();

  // The shut gate leaves the rest of the marsh for later.
  pilot.WalkTo(throne, 3.0f);
  // A long gathering can outlast a dance, so each turn starts from the dance he is in.
  while (toad->phase < std::ssize(toad->phaseStartEvents)) {
    const int phase = toad->phase;
    const auto danceOver = [&] { return toad->phase > phase; };
    pilot.Pursue([=] { return throne; }, [&] { return toad->marker->activeSelf() || danceOver(); },
                 "a leap");
    player.GatherTheRest();
    pilot.Pursue([=] { return throne; }, danceOver, "a dance");
  }
  player.GatherAndLeave();
  pilot.hazards = {};
});

}  // namespace
}  // namespace hedgelight
