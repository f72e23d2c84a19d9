/*
 * Turns bells, moles and the toad into circles for a Pilot to keep out of, and thins such a list
 * while the hedgehog is hidden.
 */
#include "playthrough/hazards.h"

#include "engine/scene/transform.h"
#include "gameplay/mechanics/jump_sequence.h"
#include "gameplay/mechanics/random_activator.h"
#include "gameplay/mechanics/timed_bell_prop.h"
#include "gameplay/player/player.h"

namespace hedgelight {
namespace {

constexpr float kBellRadius = 3.4f;
constexpr float kMoleRadius = 1.15f;
constexpr float kToadRadius = 2.8f;

}  // namespace

// The objects are looked up once, here, and their state is read at each call of the result. So
// call this after the level has loaded, and again for another level.
std::function<std::vector<Hazard>()> WatchWarningRings() {
  return
      [bells = FindObjectsOfType<TimedBellProp>(), foremen = FindObjectsOfType<RandomActivator>(),
       toads = FindObjectsOfType<JumpSequence>(true)] {
        std::vector<Hazard> hazards;
        const auto addIfShown = [&](const GameObject& object, float radius) {
          if (object.activeSelf()) hazards.push_back({object.transform().position(), radius});
        };
        for (const Ref<TimedBellProp>& bell : bells) {
          if (bell->ringRoutine) addIfShown(bell->gameObject(), kBellRadius);
        }
        for (const Ref<RandomActivator>& foreman : foremen) {
          for (const Ref<GameObject>& mole : foreman->candidates) addIfShown(*mole, kMoleRadius);
        }
        for (const Ref<JumpSequence>& toad : toads) {
          // A toad can add two circles at once, one at his landing mark and one where he is
          // himself.
          addIfShown(*toad->marker, kToadRadius);
          addIfShown(*toad->actor, kToadRadius);
        }
        return hazards;
      };
}

void DropWhatTheBushCovers(std::vector<Hazard>& hazards) {
  if (!Player::Instance->hidden) return;
  // A circle of radius 3.4 goes if its centre is 3 away and stays if it is 4 away.
  std::erase_if(hazards, [](const Hazard& one) {
    return Vector3::Distance(one.centre, Pilot::position()) < one.radius;
  });
}

}  // namespace hedgelight
