/*
 * Walks the path's points in order, stops short of the last, steps aside and waits for the end
 * object to become active.
 */
#include "playthrough/magpie_race.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "gameplay/mechanics/path_ride.h"
#include "playthrough/pilot.h"

namespace hedgelight {

void RaceTheMagpie(Pilot& pilot, const PathRide& magpie) {
  // With four points, 0 to 2 are walked to and 3 only places the doorstep.
  const int last = magpie.path->childCount() - 1;
  for (int i = 0; i < last; ++i) pilot.WalkTo(magpie.path->GetChild(i).position(), 0.8f);
  const Vector3 doorstep = magpie.path->GetChild(last).position() + Vector3::back * 2;
  pilot.WalkTo(doorstep, 0.8f);
  pilot.WalkTo(doorstep + Vector3::right * 2);
  pilot.WaitUntil([&] { return magpie.endObject->gameObject().activeSelf(); }, "the magpie");
}

}  // namespace hedgelight
