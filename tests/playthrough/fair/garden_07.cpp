#include <vector>

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "gameplay/npc/intercept_launcher.h"
#include "playthrough/fair/fair_player.h"
#include "playthrough/fair/fair_script.h"
#include "playthrough/hazards.h"
#include "playthrough/pilot.h"

namespace hedgelight {
namespace {

/// A turnip's ring, with the hedgehog's own girth, as far as its landing reaches.
constexpr float kLandingRadius = 1.3f;
/// A ring fainter than this doesn't catch the eye.
constexpr float kNoticedAlpha = 0.25f;

/// The rings that show where a turnip will come down. A ring is drawn only once it has settled
/// where the turnip lands, so a glance at one tells where not to be.
std::vector<Hazard> TurnipRings() {
  std::vector<Hazard> rings;
  for (const Ref<InterceptLauncher>& launcher : FindObjectsOfType<InterceptLauncher>()) {
    for (const Ref<Transform>& turnip : launcher->pool) {
      if (!turnip->gameObject().activeInHierarchy()) continue;
      const Ref<Transform> ring = turnip->Find("Ring");
      const Ref<SpriteRenderer> picture =
          ring ? ring->gameObject().GetComponent<SpriteRenderer>() : Ref<SpriteRenderer>{};
      if (picture && picture->color.a >= kNoticedAlpha) {
        rings.push_back({turnip->position(), kLandingRadius});
      }
    }
  }
  DropWhatTheBushCovers(rings);
  return rings;
}

// A mole lobs a turnip at where the hedgehog is heading; it steps out of each ring that it sees
// settle, and keeps clear of the geese like anywhere else.
const FairScript kTurnipBarrage(7, [](FairPlayer& player) {
  player.pilot.hazards = TurnipRings;
  player.GatherAndLeave();
  player.pilot.hazards = {};
});

}  // namespace
}  // namespace hedgelight
