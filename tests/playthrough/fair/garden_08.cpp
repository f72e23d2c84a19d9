#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "gameplay/npc/facing_indicator.h"
#include "playthrough/fair/fair_player.h"
#include "playthrough/fair/fair_script.h"
#include "playthrough/pilot.h"

namespace hedgelight {
namespace {

/// Nobody lets a gnome that has come to life nearer than this, stone or not: it stirs the moment
/// the hedgehog looks away.
constexpr float kGnomeSpace = 2.6f;

/// The gnomes that have come to life. One shows no cone, but the first glow at its feet and the
/// grinding of stone give it away, and from then on it is known to be awake until it sleeps again.
std::vector<Hazard> WokenGnomes() {
  std::vector<Hazard> gnomes;
  for (const Ref<FacingIndicator>& gnome : FindObjectsOfType<FacingIndicator>()) {
    const Ref<Transform> life =
        gnome->indicator ? gnome->indicator->transform().Find("Life") : Ref<Transform>{};
    if (!life || !life->gameObject().activeSelf()) continue;
    gnomes.push_back({gnome->transform().position(), kGnomeSpace});
  }
  return gnomes;
}

// The gnomes move only while it looks away, so it gives each one that has woken a wide berth and
// keeps clear of the geese like anywhere else. The west wing's lever opens the inner garden.
const FairScript kStoneGnome(8, [](FairPlayer& player) {
  player.pilot.hazards = WokenGnomes;
  player.GatherAndLeave();
  player.pilot.hazards = {};
});

}  // namespace
}  // namespace hedgelight
