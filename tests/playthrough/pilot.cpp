/*
 * Turns goals in the world into key presses and stick tilts, one engine step at a time. Pursue is
 * the core: each frame it asks for the goal, finds a heading along the mesh, lets steer or the
 * dodge change it, tilts the stick and steps. Walking, using props, gathering and leaving all go
 * through it. Limits are counted in game time, by adding up frames, and running out of it throws.
 * The walk under way keeps its path in route_, while distances are measured in trial_, so that
 * measuring leaves the walk alone.
 */
#include "playthrough/pilot.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/events/delayed_trigger.h"
#include "core/game_manager.h"
#include "engine/host/engine.h"
#include "engine/host/format.h"
#include "engine/host/time.h"
#include "engine/math/mathf.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/level/level_run.h"
#include "gameplay/level/magnet_pickup.h"
#include "gameplay/player/player.h"
#include "support/input_helpers.h"
#include "support/widget_helpers.h"

namespace hedgelight {
namespace {

constexpr float kPatienceSeconds = 120.0f;
constexpr float kMenuSeconds = 0.2f;
/// A corner this near counts as passed. It is more than a running hedgehog's stride in a frame at
/// 30 frames a second or more, so that it takes the same way at any of those rates.
constexpr float kCornerReach = 0.25f;
/// A collectable that lies further than this from the mesh can't be touched from it.
constexpr float kArmsLength = 1.0f;
constexpr float kStride = 0.4f;
// At 0.4 units a stride, the search for a way out reaches 6.4 units.
constexpr int kMostEscapeStrides = 16;
constexpr int kEscapeDirections = 16;

[[noreturn]] void GiveUp(std::string_view what) {
  throw std::runtime_error(Format("The pilot gave up on {}", what));
}

GameObject& KitPart(std::string_view path) {
  const Ref<Transform> part = LevelRun::Instance->transform().Find(path);
  if (!part) GiveUp(Format("finding {}", path));
  return part->gameObject();
}

Vector2 OnGround(Vector3 v) { return {v.x, v.z}; }
Vector3 PlaceOf(const GameObject& object) { return object.transform().position(); }
float DistanceTo(Vector3 point) { return OnGround(point - Pilot::position()).magnitude(); }

bool IsWallBetween(Vector3 from, Vector3 to) {
  return Physics::Linecast(from, to, LayerMask::Only(Layers::NameToLayer("Wall"))).has_value();
}

/// `heading` while that is safe; otherwise a halt, or the shortest way out of danger.
Vector2 Dodge(Vector2 heading, const std::vector<Hazard>& hazards) {
  const Vector3 here = Pilot::position();
  const auto isSafe = [&](Vector3 point) {
    return std::ranges::none_of(hazards, [=](const Hazard& hazard) {
      return OnGround(point - hazard.centre).magnitude() < hazard.radius;
    });
  };
  const Vector3 ahead{heading.x, 0.0f, heading.y};
  // From safe ground the answer is to go on or to stand still, so a hazard ahead is waited out and
  // not walked around.
  if (isSafe(here)) return isSafe(here + ahead * kStride) ? heading : Vector2::zero;

  // Tries all 16 directions, 22.5 degrees apart, before going a stride further, so the nearest way
  // out wins. At equal distance the first to be tried is the present heading.
  for (int strides = 1; strides <= kMostEscapeStrides; ++strides) {
    for (int i = 0; i < kEscapeDirections; ++i) {
      const float turn = 360.0f * static_cast<float>(i) / kEscapeDirections;
      const Vector3 way =
          Quaternion::Euler(0, turn, 0) * (ahead == Vector3::zero ? Vector3::right : ahead);
      const float distance = kStride * static_cast<float>(strides);
      // The ray goes two strides beyond the spot: a way out of 0.4 units needs 1.2 units clear.
      if (isSafe(here + way * distance) && !Physics::Raycast(here, way, distance + 2 * kStride)) {
        return OnGround(way);
      }
    }
  }
  return heading;
}

std::vector<Ref<GameObject>> Collectables() {
  std::vector<Ref<GameObject>> all = LevelRun::Instance->targets;
  all.insert(all.end(), LevelRun::Instance->secrets.begin(), LevelRun::Instance->secrets.end());
  for (const Ref<MagnetPickup>& pickup : MagnetPickup::Registry) {
    if (pickup && !pickup->attracted) all.push_back(pickup->gameObject());
  }
  // Done last, so that callers can read through every entry.
  std::erase_if(all, [](const Ref<GameObject>& one) { return !one || !one->activeInHierarchy(); });
  return all;
}

}  // namespace

Vector3 Pilot::position() { return Player::Instance->transform().position(); }

bool Pilot::IsLevelOver() {
  return KitPart("Results").activeSelf() || KitPart("Lost").activeSelf();
}

void Pilot::Step() {
  Engine::Get().Step(frameTime_);
  // A callback that steps the pilot is called again from here, so it has to guard against being
  // entered twice.
  if (everyFrame) everyFrame();
}

// One frame with the key down and one with it up, so that a second tap of the same key counts as a
// new press.
void Pilot::Tap(KeyCode key) {
  Press(key);
  Step();
  Release(key);
  Step();
}

void Pilot::Wait(float seconds) {
  // Rounds up to whole frames: with frames of 0.04 seconds, a wait of 0.1 takes three.
  for (float waited = 0.0f; waited < seconds; waited += frameTime_) Step();
}

void Pilot::WaitUntil(const std::function<bool()>& done, std::string_view what, float seconds) {
  // The condition is tested before the first step, so one that already holds costs no time.
  for (float waited = 0.0f; !done(); waited += frameTime_) {
    if (waited > seconds) GiveUp(what);
    Step();
  }
}

void Pilot::ReadDialogue() {
  TiltStick({});
  Step();
  // Each round counts two frames, the length of a tap.
  for (float waited = 0.0f; !IsLevelOver(); waited += 2 * frameTime_) {
    if (GameManager::IsGameplayActive() && !Player::Instance->frozen) return;
    if (waited > kPatienceSeconds) GiveUp("a dialogue");
    Tap(KeyCode::Return);
  }
}

void Pilot::SetRunning(bool run) {
  // The button toggles, so it is pressed only when the state differs.
  if (Player::Instance->running != run) Tap(KeyCode::PadEast);
}

void Pilot::FreezeCharacters() {
  const auto press = [this](std::initializer_list<KeyCode> buttons) {
    for (const KeyCode button : buttons) {
      Wait(kMenuSeconds);
      Tap(button);
    }
  };
  press({KeyCode::PadStart});
  Choose(KitPart("Pause Menu/Menu/Panel/Body/Settings"), Device::Pad);
  // The knock that opens the developer's dialog, whose first button is the one.
  press({KeyCode::PadBack, KeyCode::PadNorth, KeyCode::PadSouth});
  press({KeyCode::PadEast, KeyCode::PadEast, KeyCode::PadEast});
  // Steering would be lost on a paused game, so a menu that is still open ends the run here.
  if (GameManager::Instance->paused) GiveUp("leaving the pause menu");
}

void Pilot::Pursue(const std::function<Vector3()>& goal, const std::function<bool()>& done,
                   std::string_view what) {
  for (float spent = 0.0f; !done(); spent += frameTime_) {
    // The end condition comes first, so a walk that is meant to end at the results succeeds; any
    // other walk gives up once the level is over.
    if (spent > kPatienceSeconds || (GameManager::Instance->busy && IsLevelOver())) {
      GiveUp(Format("{} at {}, standing at {}", what, goal(), position()));
    }
    if (!GameManager::IsGameplayActive()) {
      ReadDialogue();
      // However long the dialogue took, it adds a single frame to the time spent; ReadDialogue
      // keeps its own limit.
      continue;
    }
    goal_ = goal();
    const Vector2 heading = HeadingFor(goal_);
    if (steer) {
      TiltStick(steer(heading));
    } else {
      TiltStick(hazards ? Dodge(heading, hazards()) : heading);
    }
    Step();
  }
  // Waiting leaves the stick as it is, so it is centred here to keep the player from walking on.
  TiltStick({});
}

Vector2 Pilot::HeadingFor(Vector3 goal) {
  const auto from = CharacterMotor::SampleOnNavMesh(position());
  const auto to = CharacterMotor::SampleOnNavMesh(goal);
  if (from && to && NavMesh::CalculatePath(*from, *to, route_)) {
    // A longer stride would overshoot the corner.
    const float reach = Mathf::Max(kCornerReach, Player::Instance->motor->speed * frameTime_);
    // Skips the path's starting point and the corners already within reach. At speed 24 and 60
    // frames a second the reach is 0.4 instead of 0.25. With no corner beyond it, or no path at
    // all, the heading is straight for the goal.
    const auto next = std::find_if(route_.corners.begin() + 1, route_.corners.end(),
                                   [reach](Vector3 corner) { return DistanceTo(corner) > reach; });
    if (next != route_.corners.end()) goal = *next;
  }
  return OnGround(goal - position()).normalized();
}

void Pilot::WalkTo(Vector3 point, float within) {
  Pursue([=] { return point; }, [=] { return DistanceTo(point) < within; }, "a walk");
}

void Pilot::Use(GameObject& prop) {
  WalkTo(PlaceOf(prop), kArmsLength);
  Wait(0.1f);
  Tap(KeyCode::PadSouth);
  ReadDialogue();
}

void Pilot::GetCaughtBy(GameObject& character) {
  // Pursue tests for the catch before it would read any dialogue, so the greeting is still there
  // for the next call.
  Pursue([&] { return PlaceOf(character); }, [] { return Player::Instance->frozen; },
         "being caught");
  ReadDialogue();
}

std::optional<float> Pilot::WalkingDistance(Vector3 point) {
  return WalkingDistance(position(), point);
}

std::optional<float> Pilot::WalkingDistance(Vector3 from, Vector3 point) {
  const auto start = CharacterMotor::SampleOnNavMesh(from);
  const auto to = NavMesh::SamplePosition(point, kArmsLength);
  if (!start || !to || !NavMesh::CalculatePath(*start, *to, trial_)) return std::nullopt;
  // A path can be found and yet end short of its goal, which doesn't count as a way.
  if (trial_.status != NavMeshPathStatus::Complete) return std::nullopt;

  float length = 0.0f;
  for (std::size_t i = 1; i < trial_.corners.size(); ++i) {
    // The mesh may lead through something on the wall layer, so each leg is checked by a line cast
    // as well.
    if (IsWallBetween(trial_.corners[i - 1], trial_.corners[i])) return std::nullopt;
    length += Vector3::Distance(trial_.corners[i - 1], trial_.corners[i]);
  }
  return length;
}

Ref<GameObject> Pilot::NearestCollectable() {
  std::vector<std::pair<float, Ref<GameObject>>> byAir;
  for (const Ref<GameObject>& one : Collectables())
    byAir.emplace_back(DistanceTo(PlaceOf(*one)), one);
  std::ranges::stable_sort(byAir, {}, [](const auto& entry) { return entry.first; });

  Ref<GameObject> nearest;
  float shortest = Mathf::Infinity;
  for (const auto& [distance, candidate] : byAir) {
    // The distance by air stands for the least that a walk can be. If the best walk so far is 5, a
    // candidate 6 away by air can't beat it, nor can those sorted after it.
    if (distance >= shortest) break;
    const float walk = WalkingDistance(PlaceOf(*candidate)).value_or(Mathf::Infinity);
    // Also drops what can't be reached, as infinity is never below the shortest; with nothing
    // reachable the result stays null.
    if (walk >= shortest) continue;
    shortest = walk;
    nearest = candidate;
  }
  return nearest;
}

void Pilot::CollectReachable() {
  // The nearest is chosen afresh after each find, from where the player then stands.
  while (const Ref<GameObject> next = NearestCollectable()) {
    Pursue([&] { return PlaceOf(*next); }, [&] { return !next || !next->activeInHierarchy(); },
           next->name);
  }
}

bool Pilot::PullALever() {
  for (const Ref<DelayedTrigger>& trigger : FindObjectsOfType<DelayedTrigger>()) {
    const Ref<Transform> prop = trigger->transform().parent();
    if (!prop || !prop->name().ends_with("Lever") || !WalkingDistance(prop->position())) continue;
    Use(prop->gameObject());
    // A lever whose trigger is still active would be chosen again and again by CollectEverything.
    if (trigger->isActiveAndEnabled()) GiveUp(prop->path());
    return true;
  }
  return false;
}

void Pilot::CollectEverything() {
  // An opened way can lead to more collectables and levers, so this repeats until no lever within
  // reach is left.
  do {
    CollectReachable();
  } while (PullALever());
  const std::vector<Ref<GameObject>> left = Collectables();
  if (!left.empty()) GiveUp(Format("{} at {}", left.front()->path(), PlaceOf(*left.front())));
}

void Pilot::Leave() {
  const GameObject& results = KitPart("Results");
  Pursue([] { return PlaceOf(KitPart("Exit")); }, [&] { return results.activeSelf(); }, "the gate");
}

}  // namespace hedgelight
