#include "playthrough/fair/fair_player.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/host/engine.h"
#include "engine/host/format.h"
#include "engine/host/time.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/level/level_run.h"
#include "gameplay/level/magnet_pickup.h"
#include "gameplay/level/trigger_zone.h"
#include "gameplay/player/player.h"
#include "playthrough/pilot.h"

namespace hedgelight {
namespace {

/// It looks this far ahead along each way it might take.
constexpr float kLookAheadSeconds[] = {0.15f, 0.3f, 0.5f, 0.75f, 1.0f};
constexpr int kWays = 16;
/// A detour must still lead this much toward the goal.
constexpr float kLeastProgress = 0.4f;
/// How long it gives any one lantern, spark or acorn before it tries the next, and how long it goes
/// on looking for sparks and acorns without finding any.
constexpr float kLanternSeconds = 45.0f;
constexpr float kFetchSeconds = 15.0f;
constexpr float kFruitlessSeconds = 40.0f;
/// It stays in a bush this long after the last chase that it saw, and a chase that it sees after
/// a calm this long is a new one.
constexpr float kCalmSeconds = 2.0f;
constexpr float kFurthestBush = 7.0f;
/// A chaser that keeps after it this long sends it to any bush that it has seen, however far.
constexpr float kLongChaseSeconds = 8.0f;
/// Nobody waits in a bush longer than this: then it leaves by the least dangerous way. A chaser
/// that keeps at the bush so long will not give up, so then it goes while that one is held up: its
/// teeth show this near, or it has sat down further off.
constexpr float kLongestHideSeconds = 30.0f;
constexpr float kWarningReach = 3.0f;
/// Someone who has come no nearer than this to one goal for so long tries another way, through a
/// point this far off whose way on is at most so much longer, until it is that near the point or
/// for at most so long.
constexpr float kHeldUpProgress = 2.0f;
constexpr float kHeldUpSeconds = 20.0f;
constexpr float kDetourReach = 6.0f;
constexpr float kDetourSlack = 12.0f;
constexpr float kDetourArrival = 0.5f;
constexpr float kDetourSeconds = 10.0f;
/// Of the gate's open threshold, with the hedgehog's own reach.
constexpr float kThresholdRadius = 1.2f;
constexpr int kLanternRounds = 6;
constexpr int kPickupRounds = 2;
/// Someone who has waited this long in one place grows bolder, down to the least caution after
/// the second figure more.
constexpr float kPatientSeconds = 8.0f;
constexpr float kBoldingSeconds = 20.0f;
constexpr float kLeastCaution = 0.25f;
/// Further than this from where it began waiting, it has stopped waiting.
constexpr float kFidget = 0.5f;
/// Nobody plays one garden for longer than this without giving up.
constexpr float kLongestPlaySeconds = 900.0f;
constexpr float kQuickestReactionSeconds = 0.2f;
constexpr float kHesitationSeconds = 0.5f;

Vector3 Flat(Vector2 v) { return {v.x, 0.0f, v.y}; }
Vector3 PlaceOf(const GameObject& object) { return object.transform().position(); }

bool IsGone(const Ref<GameObject>& one) { return !one || !one->activeInHierarchy(); }

std::vector<Ref<GameObject>> Lanterns() {
  std::vector<Ref<GameObject>> all = LevelRun::Instance->targets;
  std::erase_if(all, IsGone);
  return all;
}

std::vector<Ref<GameObject>> SparksAndAcorns() {
  std::vector<Ref<GameObject>> all = LevelRun::Instance->secrets;
  for (const Ref<MagnetPickup>& pickup : MagnetPickup::Registry) {
    if (pickup && !pickup->attracted) all.push_back(pickup->gameObject());
  }
  std::erase_if(all, IsGone);
  return all;
}

float Speed() {
  const Player& player = *Player::Instance;
  return player.running ? player.runSpeed : player.walkSpeed;
}

/// Walking that way for so long; it stops at a wall.
Vector3 After(Vector3 here, Vector3 way, float seconds) {
  float distance = Speed() * seconds;
  const LayerMask walls = LayerMask::Only(Layers::NameToLayer("Wall"));
  if (const auto wall = Physics::Raycast(here, way, distance, walls)) distance = wall->distance;
  return here + way * distance;
}

bool IsSafeWay(const DangerField& field, Vector3 here, Vector2 way) {
  return std::ranges::all_of(kLookAheadSeconds, [&](float seconds) {
    return field.IsSafe(After(here, Flat(way), seconds), seconds);
  });
}

Vector2 Way(int i) {
  const float radians = Mathf::PI * 2.0f * static_cast<float>(i) / kWays;
  return {Mathf::Cos(radians), Mathf::Sin(radians)};
}

}  // namespace

FairPlayer::FairPlayer(Pilot& pilot)
    : pilot(pilot), random_(Engine::Get().options().seed), attempts_(LevelRun::Instance->misses) {
  for (const Ref<TriggerZone>& zone : FindObjectsOfType<TriggerZone>()) {
    if (zone->gameObject().name == "Bush") bushes_.push_back({PlaceOf(zone->gameObject())});
  }
  pilot.everyFrame = [this] { AfterFrame(); };
  pilot.steer = [this](Vector2 heading) { return Steer(heading); };
  perception_.hazards = [&pilot] {
    return pilot.hazards ? pilot.hazards() : std::vector<Hazard>{};
  };
}

FairPlayer::~FairPlayer() {
  pilot.everyFrame = nullptr;
  pilot.steer = nullptr;
}

std::string_view FairPlayer::lastMove() const {
  constexpr std::string_view kNames[] = {"ahead", "detour", "wait",  "retreat",
                                         "flee",  "hide",   "hidden"};
  return kNames[static_cast<int>(lastMove_)];
}

void FairPlayer::Hesitate() {
  if (Time::time() < nextHesitation_) return;
  nextHesitation_ = Time::time() + kHesitationSeconds;
  reactionSeconds_ = random_.Range(kQuickestReactionSeconds, Perception::kSlowestReactionSeconds);
}

void FairPlayer::AfterFrame() {
  if (LevelRun::Instance->elapsed > kLongestPlaySeconds) {
    throw std::runtime_error(Format("It gave up after {} seconds", kLongestPlaySeconds));
  }
  // A respawn sends everybody home, so what it had in mind no longer holds.
  if (std::exchange(attempts_, LevelRun::Instance->misses) != attempts_) perception_.Forget();
  perception_.Look();
  LookForBushes();
  if (everyFrame) everyFrame();
}

void FairPlayer::LookForBushes() {
  for (Bush& bush : bushes_) bush.known = bush.known || Perception::IsOnScreen(bush.place);
}

void FairPlayer::GatherAndLeave() {
  pilot.ReadDialogue();
  pilot.SetRunning(true);
  GatherLanterns();
  GatherTheRest();
  Leave();
}

void FairPlayer::GatherLanterns(int leaveUnlit) {
  const auto allButLast = [leaveUnlit] {
    std::vector<Ref<GameObject>> lanterns = Lanterns();
    const Vector3 gate = LevelRun::Instance->transform().Find("Exit")->position();
    std::ranges::sort(lanterns, std::greater{}, [&](const Ref<GameObject>& one) {
      return Vector3::Distance(PlaceOf(*one), gate);
    });
    lanterns.resize(std::max<std::ptrdiff_t>(0, std::ssize(lanterns) - leaveUnlit));
    return lanterns;
  };
  Gather(allButLast, kLanternRounds, kLanternSeconds, Mathf::Infinity);
}

void FairPlayer::GatherTheRest() {
  Gather(SparksAndAcorns, kPickupRounds, kFetchSeconds, kFruitlessSeconds);
}

void FairPlayer::Leave() {
  leaving_ = true;
  pilot.Leave();
}

void FairPlayer::Gather(const Wanted& wanted, int rounds, float eachSeconds, float patience) {
  float lastFound = Time::time();
  for (int round = 0; round < rounds; ++round) {
    std::vector<Ref<GameObject>> skipped;
    while (const Ref<GameObject> next = NearestOf(wanted(), skipped)) {
      if (Time::time() - lastFound > patience) return;
      if (Fetch(next, eachSeconds)) {
        lastFound = Time::time();
      } else {
        skipped.push_back(next);
      }
    }
    if (!pilot.PullALever() && skipped.empty()) return;
  }
}

Ref<GameObject> FairPlayer::NearestOf(const std::vector<Ref<GameObject>>& candidates,
                                      const std::vector<Ref<GameObject>>& skipped) {
  const Vector3 here = Pilot::position();
  std::vector<std::pair<float, Ref<GameObject>>> byAir;
  for (const Ref<GameObject>& one : candidates) {
    if (std::ranges::find(skipped, one) == skipped.end()) {
      byAir.emplace_back(Vector3::Distance(here, PlaceOf(*one)), one);
    }
  }
  std::ranges::stable_sort(byAir, {}, [](const auto& entry) { return entry.first; });

  Ref<GameObject> nearest;
  float shortest = Mathf::Infinity;
  for (const auto& [distance, candidate] : byAir) {
    if (distance >= shortest) break;
    const float walk = pilot.WalkingDistance(PlaceOf(*candidate)).value_or(Mathf::Infinity);
    if (walk >= shortest) continue;
    shortest = walk;
    nearest = candidate;
  }
  return nearest;
}

bool FairPlayer::Fetch(const Ref<GameObject>& one, float seconds) {
  const float until = Time::time() + seconds;
  pilot.Pursue([&] { return PlaceOf(*one); }, [&] { return IsGone(one) || Time::time() > until; },
               one->name);
  return IsGone(one);
}

Vector2 FairPlayer::Steer(Vector2 heading) {
  Hesitate();
  const Vector3 waypoint = Waypoint();
  if (waypoint != pilot.goal()) heading = pilot.HeadingFor(waypoint);
  Memory memory = perception_.Recall(reactionSeconds_);
  // Stepping through the open gate ends the level, which only `Leave` means to do.
  const Ref<Transform> threshold = LevelRun::Instance->transform().Find("Exit/Threshold");
  if (!leaving_ && threshold && threshold->gameObject().activeInHierarchy()) {
    memory.hazards.push_back({threshold->position(), kThresholdRadius});
  }
  const DangerField field(std::move(memory), Time::time(), Caution());
  if (field.IsChased()) {
    if (Time::time() - lastChasedAt_ > kCalmSeconds) chasedSince_ = Time::time();
    lastChasedAt_ = Time::time();
  }
  if (Player::Instance->hidden) {
    if (lastMove_ != Move::Hidden) hiddenSince_ = Time::time();
    lastMove_ = Move::Hidden;
    return StayHidden(field, heading);
  }
  if (field.IsChased()) {
    if (const auto bush = BushToHideIn(field)) {
      lastMove_ = Move::Hide;
      return pilot.HeadingFor(*bush);
    }
  }
  return Choose(field, heading);
}

Vector3 FairPlayer::Waypoint() {
  const Vector3 here = Pilot::position();
  const Vector3 goal = pilot.goal();
  const float now = Time::time();
  if (detour_ && (now > detourUntil_ || Vector3::Distance(here, *detour_) < kDetourArrival)) {
    detour_.reset();
  }
  const float left = pilot.WalkingDistance(goal).value_or(Mathf::Infinity);
  if (goal != heldUpGoal_ || left < leastLeft_ - kHeldUpProgress) {
    heldUpGoal_ = goal;
    leastLeft_ = left;
    heldUpSince_ = now;
  }
  if (!detour_ && now - heldUpSince_ > kHeldUpSeconds) {
    detour_ = AnotherWay(goal);
    detourUntil_ = now + kDetourSeconds;
    heldUpSince_ = now;
  }
  return detour_.value_or(goal);
}

std::optional<Vector3> FairPlayer::AnotherWay(Vector3 goal) {
  const Vector3 here = Pilot::position();
  const float direct = pilot.WalkingDistance(goal).value_or(Mathf::Infinity);
  const Vector2 tried = pilot.HeadingFor(goal);
  std::optional<Vector3> best;
  float shortest = direct + kDetourSlack;
  for (int i = 0; i < kWays; ++i) {
    const auto point = CharacterMotor::SampleOnNavMesh(here + Flat(Way(i)) * kDetourReach);
    if (!point) continue;
    const float there = pilot.WalkingDistance(*point).value_or(Mathf::Infinity);
    // Near by and straight there, and setting off another way than the one tried.
    if (there > kDetourReach * 1.5f || there < kDetourReach * 0.5f) continue;
    if (Vector2::Dot(pilot.HeadingFor(*point), tried) > 0.5f) continue;
    const float onward = pilot.WalkingDistance(*point, goal).value_or(Mathf::Infinity);
    if (there + onward < shortest) {
      shortest = there + onward;
      best = point;
    }
  }
  return best;
}

float FairPlayer::Caution() {
  const Vector3 here = Pilot::position();
  if (Vector3::Distance(here, waitingAt_) > kFidget) {
    waitingAt_ = here;
    waitingSince_ = Time::time();
  }
  const float bolder = (Time::time() - waitingSince_ - kPatientSeconds) / kBoldingSeconds;
  return Mathf::Clamp(1.0f - bolder, kLeastCaution, 1.0f);
}

Vector2 FairPlayer::StayHidden(const DangerField& field, Vector2 heading) {
  // A lurker that strikes at the bush stands still until its jaws have closed, and one that has sat
  // down has to get up, so neither can follow at once.
  const bool restless = Time::time() - hiddenSince_ > kLongestHideSeconds;
  const bool chased = Time::time() - lastChasedAt_ < kCalmSeconds;
  const Vector3 here = Pilot::position();
  const bool chaserHeldUp =
      field.IsWarned(here, kWarningReach) || field.ChasersSitOff(here, kWarningReach);
  if (chased && (!restless || !chaserHeldUp)) return Vector2::zero;
  const Vector2 way = Choose(field, heading);
  const bool onward = lastMove_ == Move::Ahead || lastMove_ == Move::Detour;
  lastMove_ = Move::Hidden;
  if (onward) return way;
  if (!restless) return Vector2::zero;
  // Where the bush itself is the safest place to stand, it still goes, away from what it fears.
  return way == Vector2::zero ? Away(field) : way;
}

Vector2 FairPlayer::Choose(const DangerField& field, Vector2 heading) {
  const Vector3 here = Pilot::position();
  lastMove_ = Move::Ahead;
  if (IsSafeWay(field, here, heading)) return heading;

  const auto safeNearest = [&](float leastProgress) -> std::optional<Vector2> {
    std::optional<Vector2> best;
    float bestProgress = leastProgress;
    for (int i = 0; i < kWays; ++i) {
      const float progress = Vector2::Dot(Way(i), heading);
      if (progress >= bestProgress && IsSafeWay(field, here, Way(i))) {
        best = Way(i);
        bestProgress = progress;
      }
    }
    return best;
  };
  lastMove_ = Move::Detour;
  if (const auto detour = safeNearest(kLeastProgress)) return *detour;
  lastMove_ = Move::Wait;
  if (IsSafeWay(field, here, Vector2::zero)) return Vector2::zero;
  lastMove_ = Move::Retreat;
  if (const auto retreat = safeNearest(-1.0f)) return *retreat;
  lastMove_ = Move::Flee;
  return Away(field);
}

Vector2 FairPlayer::Away(const DangerField& field) {
  const Vector3 here = Pilot::position();
  Vector2 away = Vector2::zero;
  float least = field.Threat(here);
  for (int i = 0; i < kWays; ++i) {
    const float threat = field.Threat(After(here, Flat(Way(i)), 0.5f));
    if (threat < least) {
      least = threat;
      away = Way(i);
    }
  }
  return away;
}

std::optional<Vector3> FairPlayer::BushToHideIn(const DangerField& field) {
  // In a long chase it runs further, where the chaser has further to walk than it has.
  const bool longChase = Time::time() - chasedSince_ > kLongChaseSeconds;
  const Vector3 here = Pilot::position();
  std::vector<std::pair<float, Vector3>> byAir;
  for (const Bush& bush : bushes_) {
    if (longChase ? bush.known : Perception::IsOnScreen(bush.place)) {
      byAir.emplace_back(Vector3::Distance(here, bush.place), bush.place);
    }
  }
  std::ranges::sort(byAir, {}, [](const auto& entry) { return entry.first; });

  std::optional<Vector3> nearest;
  float shortest = longChase ? Mathf::Infinity : kFurthestBush;
  for (const auto& [distance, bush] : byAir) {
    if (distance >= shortest) break;
    const float walk = pilot.WalkingDistance(bush).value_or(Mathf::Infinity);
    if (walk >= shortest) continue;
    const bool nearerThanAChaser =
        std::ranges::none_of(field.characters(), [&](const Sighting& one) {
          if (!one.chasing) return false;
          const float chaserWay =
              longChase ? pilot.WalkingDistance(one.position, bush).value_or(Mathf::Infinity)
                        : Vector3::Distance(one.position, bush);
          return chaserWay < walk;
        });
    if (nearerThanAChaser) {
      shortest = walk;
      nearest = bush;
    }
  }
  return nearest;
}

}  // namespace hedgelight
