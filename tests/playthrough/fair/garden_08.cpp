#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "gameplay/npc/facing_indicator.h"
#include "playthrough/fair/fair_player.h"
#include "playthrough/fair/fair_script.h"
#include "playthrough/hazards.h"
#include "playthrough/pilot.h"

namespace hedgelight {
namespace {

/// Nobody lets a gnome that is on the move come nearer than this.
constexpr float kGnomeSpace = 2.2f;

/// The gnomes that move. One shows no cone, but the glow at its feet while the hedgehog looks
/// away; one that stands still is stone, and harmless.
std::vector<Hazard> MovingGnomes() {
  std::vector<Hazard> gnomes;
  for (const Ref<FacingIndicator>& gnome : FindObjectsOfType<FacingIndicator>()) {
    const Ref<Transform> life =
        gnome->indicator ? gnome->indicator->transform().Find("Life") : Ref<Transform>{};
    if (!life || !life->gameObject().activeInHierarchy()) continue;
    gnomes.push_back({gnome->transform().position(), kGnomeSpace});
  }
  DropWhatTheBushCovers(gnomes);
  return gnomes;
}

// The gnomes move only while it looks away, so it steps clear of each one that it sees move, and
// keeps clear of the geese like anywhere else. The west wing's lever opens the inner garden.
const FairScript kStoneGnome(8, [](FairPlayer& player) {
  player.pilot.hazards = MovingGnomes;
  player.GatherAndLeave();
  player.pilot.hazards = {};
});

}  // namespace
}  // namespace hedgelight
