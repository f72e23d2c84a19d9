/*
 * Look turns each patrolling character in view into a Sighting and stores one frame's worth, with
 * haunts and hazards, as a Glimpse at the back of glimpses_. Recall reads that queue from the
 * newest end, skips what is too recent to have been reacted to, and fills in characters lost from
 * view out of older glimpses. Both rely on glimpses_ being in time order. What Learn adds to
 * rounds_ isn't tied to glimpses, so it outlasts both the trimming in Look and a call to Forget.
 */
#include "playthrough/fair/perception.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/host/screen.h"
#include "engine/host/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/npc/npc.h"
#include "gameplay/npc/npc_water_routine.h"
#include "gameplay/npc/patrol_npc.h"
#include "gameplay/player/player.h"

namespace hedgelight {
namespace {

/// Motion is judged over at least this long, so that one frame's jitter doesn't count.
constexpr float kMotionSeconds = 0.1f;
/// A round is remembered as places this far apart, the most recent so many.
constexpr float kRoundStride = 0.75f;
// At 0.75 apart, 160 places trace about 120 units of path.
constexpr std::size_t kMostRoundPlaces = 160;
/// Only the places on a round that are this near can matter in the next moments.
constexpr float kHauntRange = 9.0f;
/// A pike's jaws close this far round the point that its teeth mark ahead of it.
constexpr float kBiteRadius = 0.85f;

Vector3 OnGround(Vector3 v) { return {v.x, 0.0f, v.z}; }

/// Whether the water bubbles over a resting lurker, or it is breaking the surface.
bool IsStirring(const PatrolNpc& npc) {
  // The first routine that belongs to this character decides the answer; a character with no water
  // routine is never stirring.
  for (const Ref<NpcWaterRoutine>& lurker : FindObjectsOfType<NpcWaterRoutine>()) {
    if (lurker->npc != &npc) continue;
    if (lurker->emergeVisual && lurker->emergeVisual->gameObject().activeInHierarchy()) return true;
    if (!lurker->submergedVisual) return false;
    const Ref<Transform> bubbles = lurker->submergedVisual->transform().Find("Bubbles");
    return bubbles && bubbles->gameObject().activeInHierarchy();
  }
  return false;
}

// Fills in everything but the velocity, which needs an earlier glimpse and is left to Look. The
// motor must not be null.
Sighting Observe(PatrolNpc& npc, float now) {
  Sighting seen;
  seen.who = &npc;
  seen.position = npc.transform().position();
  // The facing comes from the motor's input, so it is the way the character means to walk, even if
  // something holds it up.
  const Vector2 input = npc.motor->input;
  seen.facing = Vector3{input.x, 0.0f, input.y}.normalized();
  seen.reach = npc.viewDistance;
  seen.halfAngle = npc.viewAngle;
  seen.chasing = npc.alerted;
  seen.senses = npc.freeIndicator && npc.freeIndicator->activeInHierarchy();
  seen.frozen = npc.IsBusy();
  // A drawn cone rules out stirring, and testing it first spares the search through the scene.
  seen.stirring = !seen.senses && IsStirring(npc);
  seen.seenAt = now;
  return seen;
}

bool IsSeen(const std::vector<Sighting>& inSight, const Ref<PatrolNpc>& who) {
  return std::ranges::any_of(inSight, [&](const Sighting& one) { return one.who == who; });
}

}  // namespace

bool Perception::IsOnScreen(Vector3 point) {
  const Ref<Camera> camera = Camera::main();
  if (!camera) return false;
  const Vector3 onScreen = camera->WorldToScreenPoint(point);
  return onScreen.x >= 0 && onScreen.y >= 0 && onScreen.x <= static_cast<float>(Screen::width()) &&
         onScreen.y <= static_cast<float>(Screen::height());
}

// Only the character's own position is tested, so one whose edge shows while its position lies off
// the screen counts as out of sight.
bool Perception::IsInSight(const PatrolNpc& character) {
  const Ref<SpriteRenderer>& body = character.bodyRenderer;
  return body && body->isActiveAndEnabled() && IsOnScreen(character.transform().position());
}

void Perception::Look() {
  const float now = Time::time();
  Glimpse glimpse{now, {}};
  std::vector<Sighting>& inSight = glimpse.seen.characters;
  for (const Ref<Npc>& npc : Npc::Registry) {
    PatrolNpc* const patrol = dynamic_cast<PatrolNpc*>(&*npc);
    if (!patrol || !patrol->motor) continue;
    if (!IsInSight(*patrol)) continue;

    Sighting seen = Observe(*patrol, now);
    // This frame's glimpse isn't stored yet, so Earlier finds only past ones. The sighting it
    // returns is at least 0.1 seconds old, which keeps the divisor below away from zero. Without
    // one, as when a character first appears, the velocity stays zero.
    if (const Sighting* before = Earlier(seen.who, now, kMotionSeconds)) {
      seen.velocity = OnGround(seen.position - before->position) / (now - before->seenAt);
    }
    Learn(seen);
    inSight.push_back(seen);
  }
  // This has to follow the loop: Haunts leaves out whoever is in inSight, so a list still being
  // filled would give haunts to characters in plain view.
  glimpse.seen.haunts = Haunts(inSight);
  glimpse.seen.hazards = Teeth();
  if (hazards) {
    for (const Hazard& hazard : hazards()) {
      if (IsOnScreen(hazard.centre)) glimpse.seen.hazards.push_back(hazard);
    }
  }

  glimpses_.push_back(std::move(glimpse));
  // The slowest reaction and the memory add up to 3.35 seconds. At time 10, glimpses from before
  // 6.65 go, and a Recall with a reaction of 0.35 acts on 9.65 and still has its full 3 seconds
  // behind it.
  while (!glimpses_.empty() &&
         glimpses_.front().time < now - kSlowestReactionSeconds - kMemorySeconds) {
    glimpses_.pop_front();
  }
}

void Perception::Learn(const Sighting& seen) {
  auto round = std::ranges::find(rounds_, seen.who, &Round::who);
  if (round == rounds_.end()) round = rounds_.insert(rounds_.end(), Round{seen.who, {}});
  std::vector<Vector3>& places = round->places;
  // A place counts as new only if it is a stride away from every stored one, so a second lap of
  // the same round adds next to nothing.
  const bool moved = std::ranges::none_of(places, [&](Vector3 place) {
    return Vector3::Distance(place, seen.position) < kRoundStride;
  });
  if (!moved) return;
  places.push_back(seen.position);
  // The oldest place is at the front, so a long round forgets its beginning first.
  if (places.size() > kMostRoundPlaces) places.erase(places.begin());
}

std::vector<Vector3> Perception::Haunts(const std::vector<Sighting>& inSight) const {
  const Vector3 here = Player::Instance->transform().position();
  std::vector<Vector3> haunts;
  for (const Round& round : rounds_) {
    if (!round.who || !round.who->isActiveAndEnabled() || IsSeen(inSight, round.who)) continue;
    for (const Vector3 place : round.places) {
      if (Vector3::Distance(place, here) > kHauntRange) continue;
      // If the character were at a place on the screen it would be seen there, so only places off
      // the screen can hide it.
      if (IsOnScreen(place)) continue;
      haunts.push_back(place);
    }
  }
  return haunts;
}

std::vector<Hazard> Perception::Teeth() {
  std::vector<Hazard> teeth;
  for (const Ref<NpcWaterRoutine>& lurker : FindObjectsOfType<NpcWaterRoutine>()) {
    if (!lurker->lungeMarker->activeInHierarchy()) continue;
    const Ref<Transform> jaws = lurker->lungeMarker->transform().Find("Jaws");
    if (jaws && IsOnScreen(jaws->position())) teeth.push_back({jaws->position(), kBiteRadius});
  }
  return teeth;
}

// The pointer leads into glimpses_ and is good only until that glimpse is dropped; Look is done
// with it before it trims the queue.
const Sighting* Perception::Earlier(const Ref<PatrolNpc>& who, float before, float seconds) const {
  for (auto glimpse = glimpses_.rbegin(); glimpse != glimpses_.rend(); ++glimpse) {
    if (glimpse->time > before - seconds) continue;
    for (const Sighting& seen : glimpse->seen.characters) {
      if (seen.who == who) return &seen;
    }
  }
  return nullptr;
}

// Comes back empty when no glimpse is old enough yet, as just after Forget.
Memory Perception::Recall(float reactionSeconds) const {
  const float acted = Time::time() - reactionSeconds;
  Memory memory;
  bool latest = true;
  for (auto glimpse = glimpses_.rbegin(); glimpse != glimpses_.rend(); ++glimpse) {
    if (glimpse->time > acted) continue;
    // True just once, for the newest glimpse old enough to act on. Haunts and hazards come from
    // that one alone; older glimpses add only characters.
    if (std::exchange(latest, false)) {
      memory = glimpse->seen;
      continue;
    }
    for (const Sighting& seen : glimpse->seen.characters) {
      // The walk goes back in time, so the first sighting found of a character is its latest, and
      // older ones must not join it.
      if (!IsSeen(memory.characters, seen.who)) memory.characters.push_back(seen);
    }
  }
  return memory;
}

}  // namespace hedgelight
