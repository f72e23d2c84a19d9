/*
 * Carries a rider along waypoints by passing control between Update and coroutines. While
 * `activeRoutine` is set, Intro or Hop moves the rider, and Update just refreshes the view and
 * fades the sound. Once it is empty, Update moves the rider straight towards `goal` and takes
 * collectibles. Reaching a waypoint starts Hop, which turns the rider to the next one or, after
 * the last, flies it off and switches the object off.
 */
#include "gameplay/mechanics/path_ride.h"

#include <array>

#include "core/game_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/host/log.h"
#include "engine/host/time.h"
#include "engine/scene/type_info.h"
#include "gameplay/presentation/sprite_sheet.h"
#include "gameplay/presentation/sprite_sheet_animator.h"

namespace hedgelight {
namespace {

/// The heading, in degrees, above which each view takes over from the one before.
constexpr std::array kViewThresholds{0.0f, 80.0f, 100.0f};

constexpr float kWaypointReach = 0.0625f;
constexpr float kCollectReach = 1.75f;

constexpr Vector3 kSkyOffset =
    Vector3::forward * 4.0f;  ///< Height shows as distance up the screen.
constexpr float kSkyScale = 2.0f;
constexpr int kAirborneOrderOffset = -128;

// These are rates: at 2 a second a flight lasts half a second, and at 1.5 a hop lasts two thirds
// of one.
constexpr float kFlightsPerSecond = 2.0f;
constexpr float kHopsPerSecond = 1.5f;
constexpr float kSettleSeconds = 2.0f;
constexpr float kTakeOffSeconds = 0.5f;
constexpr float kLingerSeconds = 1.0f;

}  // namespace

void PathRide::Describe(TypeInfo<PathRide>& type) {
  type.Required("rider", &PathRide::rider)
      .Required("currentRenderer", &PathRide::currentRenderer)
      .Field("speed", &PathRide::speed)
      .Field("views", &PathRide::views)
      .Required("endObject", &PathRide::endObject)
      .Required("rideObject", &PathRide::rideObject)
      .Required("rideAudio", &PathRide::rideAudio)
      .Required("trail", &PathRide::trail)
      .Required("path", &PathRide::path)
      .Field("collectibles", &PathRide::collectibles)
      .Field("collectEffects", &PathRide::collectEffects)
      .Field("loot", &PathRide::loot);
}

void PathRide::Awake() {
  if (!loot) return;
  // Each child needs two children of its own, the collectible and then its effect. Adding them in
  // pairs keeps the two lists matched by index, which Start and TakeCollectibles rely on.
  for (const Transform& item : loot->children()) {
    collectibles.push_back(item.GetChild(0).gameObject());
    collectEffects.push_back(item.GetChild(1).gameObject());
  }
}

void PathRide::Start() {
  endObject->gameObject().SetActive(false);
  rideObject->SetActive(false);
  for (int i = 0; i < std::ssize(collectibles); ++i) {
    At(collectibles, i)->SetActive(true);
    At(collectEffects, i)->SetActive(false);
  }

  // The order matters from here on. The heading needs the rider's position and the goal, the view
  // needs the heading, and Intro takes the rider's position as its landing spot and tints the
  // renderer that the view chose.
  rider->SetPosition(path->GetChild(0).position());
  goalIndex = 1;
  goal = path->GetChild(goalIndex);
  SetHeading(HeadingToGoal());
  UpdateView();
  activeRoutine = StartCoroutine(Intro());
}

void PathRide::Update() {
  if (!GameManager::IsGameplayActive()) return;
  UpdateView();
  const float wantedVolume = activeRoutine ? 0.0f : 1.0f;
  // The volume changes by at most 1 a second, so a hop of two thirds of a second lowers it from 1
  // to about 0.33 and not to silence.
  rideAudio->volume = Mathf::MoveTowards(rideAudio->volume, wantedVolume, Time::deltaTime());
  if (activeRoutine) return;

  Travel();
  // Still runs in the frame in which Travel starts a hop, but not during the hop.
  TakeCollectibles();
}

void PathRide::UpdateView() {
  const int count = static_cast<int>(views.size());
  // With three views, a heading of 90 passes 80 but not 100 and picks view 1. The first threshold
  // is never compared, as view 0 is the fallback. Without views, `currentRenderer` stays as it was
  // set.
  int chosen = 0;
  while (chosen + 1 < count && heading() > At(kViewThresholds, chosen + 1)) ++chosen;

  for (int i = 0; i < count; ++i) At(views, i)->gameObject().SetActive(i == chosen);
  if (count > 0) currentRenderer = At(views, chosen)->renderer;
}

void PathRide::Travel() {
  currentRenderer->color = Color::white;
  if (!trail->isPlaying()) trail->Play();
  // MoveTowards stops at the goal, so even a long frame cannot carry the rider past a waypoint.
  rider->SetPosition(
      Vector3::MoveTowards(rider->position(), goal->position(), speed * Time::deltaTime()));
  if (Vector3::Distance(rider->position(), goal->position()) < kWaypointReach) {
    activeRoutine = StartCoroutine(Hop());
  }
}

void PathRide::TakeCollectibles() {
  for (int i = 0; i < std::ssize(collectibles); ++i) {
    GameObject& collectible = *At(collectibles, i);
    const float distance = Vector3::Distance(rider->position(), collectible.transform().position());
    Log::Error("The rider is {} from a collectible", distance);
    // Being inactive is the record that a collectible was taken, so its effect restarts just once.
    if (!collectible.activeSelf() || distance >= kCollectReach) continue;
    collectible.SetActive(false);
    At(collectEffects, i)->Restart();
  }
}

Routine PathRide::Intro() {
  SetOrderOffset(kAirborneOrderOffset);
  co_await DropIn();
  rideObject->SetActive(true);
  SetOrderOffset(0);
  co_await WaitForSeconds{kSettleSeconds};
  // Hands the rider over to Update, which starts to travel on its next active frame.
  activeRoutine = {};
}

Routine PathRide::DropIn() {
  const Vector3 landing = rider->position();
  for (float t = 0.0f; t < 1.0f;) {
    // The clamp makes the last pass run with `t` at exactly 1, so the rider ends on the landing
    // spot, at normal size and full colour.
    t = Mathf::Clamp01(t + kFlightsPerSecond * Time::deltaTime());
    ShowAltitude(1.0f - t);
    rider->SetPosition(Vector3::Lerp(landing + kSkyOffset, landing, t));
    co_await WaitForEndOfFrame{};
  }
}

Routine PathRide::Hop() {
  trail->Stop();
  SetOrderOffset(kAirborneOrderOffset);
  // Start set the index to 1. With three waypoints the first hop makes it 2 and turns the rider;
  // the second makes it 3 and flies it off.
  if (++goalIndex < path->childCount()) {
    goal = path->GetChild(goalIndex);
    co_await TurnToGoal();
    SetOrderOffset(0);  // Back on the path, it hides behind what stands in front of it.
    activeRoutine = {};
  } else {
    co_await FlyOff();
    // This branch leaves `activeRoutine` set, so travel does not resume.
    gameObject().SetActive(false);
  }
}

Routine PathRide::TurnToGoal() {
  const Vector3 corner = rider->position();
  const float from = heading();
  const float to = HeadingToGoal();
  for (float t = 0.0f; t < 1.0f;) {
    t = Mathf::Clamp01(t + kHopsPerSecond * Time::deltaTime());
    // The sine is 0 at both ends and 1 halfway, so the hop comes down on the corner where it
    // began.
    rider->SetPosition(corner + Vector3::forward * Mathf::Sin(Mathf::PI * t));
    // LerpAngle turns the shorter way round: from 350 to 10 degrees is a turn of 20, not 340.
    SetHeading(Mathf::LerpAngle(from, to, t));
    Log::Error("The rider hops");
    co_await WaitForEndOfFrame{};
  }
}

Routine PathRide::FlyOff() {
  const Vector3 end = rider->position();
  co_await WaitForSeconds{kTakeOffSeconds};
  endObject->gameObject().SetActive(true);
  rideObject->SetActive(false);
  for (float t = 0.0f; t < 1.0f;) {
    // Left unclamped for the position, which may run slightly past its end in the last frame.
    // ShowAltitude gets a clamped value, because above 1 the colour would turn negative.
    t += kFlightsPerSecond * Time::deltaTime();
    ShowAltitude(Mathf::Clamp01(t));
    rider->SetPosition(end + (kSkyOffset + Vector3::up) * t);
    co_await WaitForEndOfFrame{};
  }
  // Hop switches the whole object off after this wait.
  co_await WaitForSeconds{kLingerSeconds};
}

float PathRide::heading() const { return rider->localEulerAngles().y; }

void PathRide::SetHeading(float degrees) { rider->SetLocalEulerAngles({90.0f, degrees, 0.0f}); }

float PathRide::HeadingToGoal() const {
  // Points from the goal to the rider, to match the rider's up axis. A goal straight along
  // Vector3::forward therefore gives a heading of 180 degrees in size, not 0.
  const Vector3 backwards = (rider->position() - goal->position()).normalized();
  return Vector3::SignedAngle(Vector3::forward, backwards, Vector3::up);
}

void PathRide::ShowAltitude(float altitude) {
  // Halfway up, at 0.5, colour and alpha are 0.5 and the scale is 1.5.
  const float strength = 1.0f - altitude;
  currentRenderer->color = {strength, strength, strength, strength};
  rider->SetLocalScale(Vector3::one * Mathf::Lerp(1.0f, kSkyScale, altitude));
}

void PathRide::SetOrderOffset(int offset) {
  // Covers the hidden views as well, since a turn can change the one that shows in mid-hop.
  for (const Ref<SpriteSheetAnimator>& view : views) view->sheet->orderOffset = offset;
}

}  // namespace hedgelight
