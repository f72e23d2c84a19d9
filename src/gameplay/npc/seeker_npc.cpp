/*
 * Turns time spent searching into bolder behaviour for a patrol. Each frame either chases or
 * roams, as the patrol's `alerted` says, and both feed `seekClock`; once that passes a limit
 * scaled by the number of hiding spots, the seeker searches or, when hunting, pounces, and the
 * clock starts over. Moving unseen is left to coroutines that share one course: vanish, wait,
 * relocate, emerge, settle. While `routine` is set, Update starts no hide for a spot that happens
 * to be near. `caughtUp` marks the wait beside the player and holds the motor still.
 */
#include "gameplay/npc/seeker_npc.h"

#include <algorithm>
#include <cmath>

#include "core/audio/sound_bank.h"
#include "core/game_manager.h"
#include "engine/graphics/gizmos.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/host/log.h"
#include "engine/host/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/type_info.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/characters/character_skin.h"
#include "gameplay/level/level_run.h"
#include "gameplay/npc/patrol_npc.h"
#include "gameplay/player/player.h"

namespace hedgelight {
namespace {

// What the search clock gains in a second, and how far it runs for each hiding spot.
constexpr float kHeadStartRate = 0.1f;
constexpr float kCalmRate = 0.2f;
// Comes on top of the usual gain, so a hunting seeker's clock runs at 3 a second in a chase and
// 2.2 when calm.
constexpr float kHuntingBonusRate = 2.0f;
// Ten spots put the limit at 12: twelve seconds of chase, or a minute of calm roaming at 0.2 a
// second.
constexpr float kSearchPerSpot = 1.2f;
constexpr float kPouncePerSpot = 1.1f;
constexpr float kSpotsAssumed = 32.0f;

// Compared with squared distances, so it reaches about 3.16 units.
constexpr float kNearSquared = 10.0f;
constexpr float kWaitingDistance = 8.0f;
constexpr float kLongIdleSeconds = 9.0f;
constexpr float kMemorySeconds = 10.0f;
constexpr float kVoicePeriod = 4.0f;  // On the search clock, like the next.
constexpr float kVoiceWindow = 0.5f;
constexpr float kOutrunSpeed = 1.0f;
constexpr float kOutrunDistance = 1.0f;

constexpr float kUnseenSeconds = 1.0f;
constexpr float kSettleSeconds = 1.0f;
constexpr float kJumpLead = 6.0f;
constexpr float kShortestJumpLead = 5.0f;
constexpr float kLongestJumpLead = 10.0f;

constexpr Color kNoticeColour{1.0f, 0.92156863f, 0.015686275f, 1.0f};

Vector3 PlayerPosition() { return Player::Instance->transform().position(); }

// An obstacle more than 5 units off sets the landing, so one at 7 gives the point of impact.
// Otherwise the landing is six times the input vector ahead, which without input is the player's
// own position.
Vector3 PointAheadOfPlayer() {
  const Vector2 input = Player::Instance->motor->input;
  const Vector3 heading{input.x, 0.0f, input.y};
  const auto hit = Physics::Raycast(PlayerPosition(), heading, kLongestJumpLead);
  if (hit && hit->distance > kShortestJumpLead) return hit->point;
  return PlayerPosition() + heading * kJumpLead;
}

}  // namespace

void SeekerNpc::Describe(TypeInfo<SeekerNpc>& type) {
  type.Required("npc", &SeekerNpc::npc)
      .Field("routePoints", &SeekerNpc::routePoints)
      .Field("routeIndex", &SeekerNpc::routeIndex)
      .Field("hideSpots", &SeekerNpc::hideSpots)
      .Field("hunting", &SeekerNpc::hunting)
      .Field("seekClock", &SeekerNpc::seekClock)
      .Field("noticeDistance", &SeekerNpc::noticeDistance)
      .Field("following", &SeekerNpc::following)
      .Field("onSearch", &SeekerNpc::onSearch)
      .Field("onNotice", &SeekerNpc::onNotice)
      .Field("onOutrun", &SeekerNpc::onOutrun)
      .Field("onClose", &SeekerNpc::onClose)
      .Field("onIdleLong", &SeekerNpc::onIdleLong)
      .Required("voice", &SeekerNpc::voice)
      .Field("caughtUp", &SeekerNpc::caughtUp)
      .Required("poof", &SeekerNpc::poof)
      .Field("destMarker", &SeekerNpc::destMarker)
      .Hook("AdvancePoint", &SeekerNpc::AdvancePoint)
      .Hook("PickHideSpot", &SeekerNpc::PickHideSpot)
      .Hook("Vanish", &SeekerNpc::Vanish)
      .Hook("Reappear", &SeekerNpc::Reappear);
}

void SeekerNpc::Start() {
  // Has to be set before AdvancePoint, which skips route points by the clock: 120 seconds into a
  // run, a clock of 0 starts at 12 and skips twelve. A hunting seeker starts from its own
  // `routeIndex`.
  seekClock = hunting ? 0.0f : seekClock + LevelRun::Instance->elapsed * kHeadStartRate;
  AdvancePoint();
  npc->hideFreeIndicator = false;
}

void SeekerNpc::Update() {
  // Done before the early return, so the clock is cleared even while the patrol is busy.
  if (npc->clearBusy) seekClock = 0.0f;
  if (!GameManager::IsGameplayActive() || npc->IsBusy()) return;

  npc->alerted ? Chase() : Roam();
  // Copied after Chase, which may have just begun or ended the wait. WatchForOutrun therefore sees
  // the value of the frame before.
  npc->standStill = caughtUp;
  if (caughtUp) npc->motor->speed = 0.0f;
  if (!routine) PickHideSpot(false);
  hunting ? PounceWhenDue() : SearchWhenDue();
}

void SeekerNpc::Chase() {
  seekClock += Time::deltaTime();
  if (Npc::StaticMode) {
    // Static mode may end during a wait; the other branch then gets the seeker moving again.
    WaitNearPlayer();
  } else if (caughtUp) {
    GiveUpWaiting();
  }
  TrackPlayer();
  WatchForOutrun();
}

void SeekerNpc::WaitNearPlayer() {
  if (Player::Instance->IdleSeconds() > kLongIdleSeconds && !idleNoticed) {
    onIdleLong.Invoke();
    idleNoticed = true;
  }
  // Once caught up, the wait outlasts the player walking off: nothing in here clears `caughtUp`,
  // this line merely skips the pose update.
  if (npc->motor->RemainingDistance() >= kWaitingDistance) return;

  if (!caughtUp) {
    onClose.Invoke();
    caughtUp = true;
    npc->hideFreeIndicator = true;
    npc->state = NpcState::Held;
  }
  npc->motor->speed = 0.0f;
  CharacterSkin& skin = *npc->skin;
  const CharacterSkin::Pose& pose = idleNoticed ? skin.longIdle : skin.idle;
  if (skin.currentPose == pose) return;
  skin.HidePoses();
  skin.ShowPose(pose);
}

void SeekerNpc::GiveUpWaiting() {
  // The routine remembers that it was waiting.
  if (const Ref<Transform> entry = NearestSpotEntry()) {
    // Started before `caughtUp` is cleared, because HideRoutine copies the flag in its first line
    // and needs it to restore the chase afterwards.
    routine = StartCoroutine(HideRoutine(entry));
    caughtUp = false;
    return;
  }
  caughtUp = false;
  idleNoticed = false;
  npc->hideFreeIndicator = false;
  npc->SetChasing(false);
}

void SeekerNpc::TrackPlayer() {
  if (npc->CanSeePlayer()) {
    // The memory is refilled to 10 and then reduced in the same frame, so this holds from the
    // second frame of sight onwards. A first sighting, with nothing remembered, stays silent.
    const bool seenAgain = seenTime > 0.0f && seenTime < kMemorySeconds;
    const bool onTheBeat = std::fmod(seekClock, kVoicePeriod) < kVoiceWindow;
    if (seenAgain && onTheBeat && !voice->audioSource->isPlaying()) voice->PlayRandom();
    seenTime = kMemorySeconds;
  }
  // For ten seconds after losing sight, the target point still follows the player's actual
  // position, not the place last seen.
  if (seenTime <= 0.0f) return;
  npc->targetPoint = PlayerPosition();
  seenTime -= Time::deltaTime();
}

void SeekerNpc::WatchForOutrun() {
  const float speed = npc->motor->speed;
  if (speed <= 0.0f || npc->standStill) return;
  if (Player::Instance->motor->speed <= speed + kOutrunSpeed) return;

  // The gap is noted once, when the player is first more than 1 faster. From a gap of 4 the event
  // fires beyond 5, and then not again until Roam clears both flags.
  if (!outrunArmed) outrunReference = DistanceToPlayer();
  outrunArmed = true;
  if (outrun || DistanceToPlayer() <= outrunReference + kOutrunDistance) return;
  onOutrun.Invoke();
  seekClock *= 2.0f;
  outrun = true;
}

void SeekerNpc::Roam() {
  seekClock += Time::deltaTime() * kCalmRate;
  // Arriving also clears `following`, so a player still within range is noticed afresh just below.
  if (SqrDistanceTo(npc->destination) < kNearSquared) AdvancePoint();
  if (!Npc::StaticMode && !following && DistanceToPlayer() < noticeDistance) {
    following = true;
    onNotice.Invoke();
  }
  if (following || routePoints.empty()) {
    // The patrol walks the children of `waypoints`, so it now circles whatever points hang on the
    // player.
    npc->waypoints = Player::Instance->transform();
  } else {
    npc->waypoints = At(routePoints, routeIndex);
  }
  outrunArmed = outrun = false;
  seenTime = 0.0f;
}

void SeekerNpc::AdvancePoint() {
  if (routePoints.empty()) return;
  // From index 2 with the clock at 3.7 and four points, (2 + 3) % 4 gives 1. Below 1 on the clock,
  // the index stays put.
  routeIndex = (routeIndex + Mathf::FloorToInt(seekClock)) % static_cast<int>(routePoints.size());
  following = false;
}

void SeekerNpc::SearchWhenDue() {
  if (seekClock <= SpotCount() * kSearchPerSpot) return;
  npc->targetPoint = PlayerPosition();
  // Only a patrolling character changes state, but the target point and the clock are updated
  // whatever it is doing.
  if (npc->state == NpcState::Patrol) {
    npc->state = NpcState::Investigate;
    onSearch.Invoke();
  }
  seekClock = 0.0f;
}

void SeekerNpc::PounceWhenDue() {
  seekClock += Time::deltaTime() * kHuntingBonusRate;
  if (seekClock <= SpotCount() * kPouncePerSpot) return;
  if (Npc::StaticMode) {
    PickHideSpot(true);
  } else {
    routine = StartCoroutine(JumpRoutine());
  }
  seekClock = 0.0f;
  Log::Error("{} has run out of patience", name());
}

void SeekerNpc::PickHideSpot(bool anySpot) {
  const auto nearby = std::find_if(hideSpots.rbegin(), hideSpots.rend(), [&](const auto& spot) {
    return spot->gameObject().activeInHierarchy() &&
           (anySpot || SqrDistanceTo(spot->position()) < kNearSquared);
  });
  if (nearby == hideSpots.rend()) return;

  // For a hunting seeker the spot found above merely permits the move; it comes out of the one
  // nearest the player.
  const Ref<Transform> spot = hunting ? SpotNearestPlayer() : *nearby;
  const auto gapTo = [&](int side) { return SqrDistanceTo(spot->GetChild(side).position()); };
  // Takes the side farther from the seeker, so that it seems to pass through: squared gaps of 4
  // and 9 pick child 1, and a tie picks child 0.
  routine = StartCoroutine(HideRoutine(spot->GetChild(gapTo(1) > gapTo(0) ? 1 : 0)));
}

Ref<Transform> SeekerNpc::NearestSpotEntry() const {
  Ref<Transform> nearest;
  for (const Ref<Transform>& spot : hideSpots) {
    if (!spot->gameObject().activeInHierarchy()) continue;
    if (!nearest || SqrDistanceTo(spot->position()) < SqrDistanceTo(nearest->position())) {
      nearest = spot;
    }
  }
  return nearest ? Ref<Transform>(nearest->GetChild(0)) : Ref<Transform>();
}

Ref<Transform> SeekerNpc::SpotNearestPlayer() const {
  // The list must not be empty. PickHideSpot sees to that by returning early when its search finds
  // nothing.
  return std::ranges::min(hideSpots, {}, [](const Ref<Transform>& spot) {
    return (spot->position() - PlayerPosition()).sqrMagnitude();
  });
}

Routine SeekerNpc::HideRoutine(Ref<Transform> entry) {
  const bool wasWaiting = caughtUp;
  Log::Error("{} slips away to {}", name(), entry->name());
  co_await VanishToward(entry->position());
  npc->motor->Teleport(*entry);
  co_await Emerge();

  routine = {};
  // WaitNearPlayer had set the state to Held and shown an idle pose, so only a seeker that was
  // waiting needs its running pose and chase back.
  if (!wasWaiting) co_return;
  idleNoticed = false;
  npc->skin->HidePoses();
  npc->skin->ShowPose(npc->skin->run);
  npc->state = NpcState::Chase;
}

Routine SeekerNpc::JumpRoutine() {
  Log::Error("{} jumps ahead of the player", name());
  // Fixed before the unseen second, so the marker and the landing agree even if the player turns
  // meanwhile.
  const Vector3 landing = PointAheadOfPlayer();
  co_await VanishToward(landing);
  npc->motor->transform().SetPosition(landing);
  co_await Emerge();

  if (!GameManager::Instance->busy) {
    npc->freeIndicator->SetActive(true);
    npc->hideFreeIndicator = false;
  }
  routine = {};
}

Routine SeekerNpc::VanishToward(Vector3 place) {
  npc->hideFreeIndicator = true;
  ShowBody(false);
  ShowPoof();
  if (destMarker) {
    destMarker->transform().SetPosition(place);
    destMarker->SetActive(true);
  }
  co_await WaitForSeconds{kUnseenSeconds};
}

Routine SeekerNpc::Emerge() {
  ShowBody(true);
  npc->hideFreeIndicator = false;
  // `routine` stays set during this pause, which keeps Update from sending the seeker straight
  // back into the spot it has just left.
  co_await WaitForSeconds{kSettleSeconds};
}

void SeekerNpc::Vanish() {
  npc->SetEnabled(false);
  npc->motor->SetEnabled(false);
  ShowBody(false);
  ShowPoof();
  npc->freeIndicator->SetActive(false);
  voice->audioSource->Stop();
}

void SeekerNpc::Reappear() {
  npc->SetEnabled(true);
  npc->motor->SetEnabled(true);
  ShowBody(true);
  npc->freeIndicator->SetActive(true);
}

void SeekerNpc::ShowPoof() {
  poof->SetActive(true);
  // Mirrored to match the way the hidden body was facing.
  poof->transform().SetLocalScale({npc->bodyRenderer->flipX ? -1.0f : 1.0f, 1.0f, 1.0f});
}

void SeekerNpc::ShowBody(bool show) { npc->bodyRenderer->gameObject().SetActive(show); }

float SeekerNpc::SqrDistanceTo(Vector3 point) const {
  return (point - transform().position()).sqrMagnitude();
}

float SeekerNpc::DistanceToPlayer() const {
  return Vector3::Distance(transform().position(), PlayerPosition());
}

float SeekerNpc::SpotCount() const {
  // An empty list still needs a limit: 32 assumed spots make it 38.4 for a search and 35.2 for a
  // pounce.
  return hideSpots.empty() ? kSpotsAssumed : static_cast<float>(hideSpots.size());
}

void SeekerNpc::OnDrawGizmos() {
  Gizmos::color = Color::green;
  // Later checks override earlier ones, so sight outranks memory, and memory outranks mere
  // nearness.
  if (DistanceToPlayer() < noticeDistance) Gizmos::color = kNoticeColour;
  if (seenTime > 0.0f) Gizmos::color = Color::magenta;
  if (npc->CanSeePlayer()) Gizmos::color = Color::red;
  Gizmos::DrawSphere(npc->destination, 1.0f);
}

}  // namespace hedgelight
