#include "engine/input/key_code.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "playthrough/fair/fair_player.h"
#include "playthrough/fair/fair_script.h"
#include "playthrough/hazards.h"
#include "playthrough/pilot.h"

namespace hedgelight {
namespace {

// A mole's hill shows before it comes up, and is kept off like any warning ring. The wish at the
// fountain comes first, since any of them helps.
const FairScript kBeforeMidnight(11, [](FairPlayer& player) {
  Pilot& pilot = player.pilot;
  pilot.hazards = WatchWarningRings();
  pilot.ReadDialogue();
  pilot.SetRunning(true);
  GameObject& fountain = *GameObject::Find("Garden/Wishing Fountain");
  pilot.WalkTo(fountain.transform().position(), 2.2f);
  pilot.Wait(0.1f);
  pilot.Tap(KeyCode::PadSouth);
  player.GatherAndLeave();
  pilot.hazards = {};
});

}  // namespace
}  // namespace hedgelight
