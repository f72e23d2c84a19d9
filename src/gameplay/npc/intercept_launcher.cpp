/*
 * Sends pooled copies of a prefab to a point ahead of the player, on a repeating countdown. Update
 * first smooths the player's velocity into lead, then counts down or launches, so a launch aims
 * with this frame's lead. Each launch is a coroutine of its own that moves one copy. Outside
 * active gameplay the countdown and lead stand still unless runWhilePaused is set, while flights
 * go on.
 */
#include "gameplay/npc/intercept_launcher.h"

#include "core/game_manager.h"
#include "engine/graphics/gizmos.h"
#include "engine/host/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/type_info.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/player/player.h"

namespace hedgelight {
namespace {

constexpr float kLeadAcceleration = 16.0f;  // Units a second, each second.
constexpr float kLeadSeconds = 2.0f;
constexpr float kGizmoRadius = 4.0f;

}  // namespace

void InterceptLauncher::Describe(TypeInfo<InterceptLauncher>& type) {
  type.Field("countdown", &InterceptLauncher::countdown)
      .Field("interval", &InterceptLauncher::interval)
      .Required("prefab", &InterceptLauncher::prefab)
      .Field("flightTime", &InterceptLauncher::flightTime)
      .Field("leadFactor", &InterceptLauncher::leadFactor)
      .Field("smoothing", &InterceptLauncher::smoothing)
      .Field("lineMask", &InterceptLauncher::lineMask)
      .Field("runWhilePaused", &InterceptLauncher::runWhilePaused)
      .Hook("Launch", &InterceptLauncher::Launch)
      .Hook("HideAll", &InterceptLauncher::HideAll);
}

void InterceptLauncher::Update() {
  if (IsSuspended()) return;
  TrackPlayer();
  // Zero still counts as waiting: from 0, one Update subtracts the frame time and the next one
  // launches.
  if (countdown < 0.0f) {
    Launch();
    countdown = interval;
  } else {
    countdown -= Time::deltaTime();
  }
}

bool InterceptLauncher::IsSuspended() const {
  return !runWhilePaused && !GameManager::IsGameplayActive();
}

void InterceptLauncher::TrackPlayer() {
  const CharacterMotor& motor = *Player::Instance->motor;
  const Vector3 velocity = Vector3{motor.input.x, 0.0f, motor.input.y} * motor.speed;
  // With smoothing 1 and a frame of 0.02 s, lead changes by at most 0.32, so going from rest to a
  // speed of 4 takes a quarter of a second.
  lead = Vector3::MoveTowards(lead, velocity, kLeadAcceleration * smoothing * Time::deltaTime());
}

Vector3 InterceptLauncher::AimPoint() const {
  const Vector3 quarry = Player::Instance->transform().position();
  const Vector3 ahead = quarry + lead * (kLeadSeconds * leadFactor);
  // A lead of 3 units a second and a leadFactor of 1 aim 6 units ahead, unless something in
  // lineMask cuts the line sooner.
  const auto obstacle = Physics::Linecast(quarry, ahead, lineMask);
  return obstacle ? obstacle->point : ahead;
}

Ref<Transform> InterceptLauncher::TakeFromPool() {
  for (const Ref<Transform>& missile : pool) {
    if (!missile->gameObject().activeSelf()) return missile;
  }
  // Reached when every copy is shown, landed ones included, so the pool grows for as long as none
  // is hidden.
  return pool.emplace_back(Instantiate(*prefab, transform().parent().get()));
}

Routine InterceptLauncher::LaunchRoutine() {
  const Vector3 aim = AimPoint();
  const Ref<Transform> missile = TakeFromPool();
  missile->gameObject().SetActive(true);

  for (float progress = 0.0f; progress < 1.0f;) {
    // Skipping every other frame slows a flight while the game is busy.
    if (IsSuspended()) co_await WaitForNextFrame{};
    // The start is read anew on each step, so a moving launcher shifts the flight, while the aim
    // stays as it was at launch.
    missile->SetPosition(Vector3::Lerp(transform().position(), aim, progress));
    progress += Time::deltaTime() / flightTime;
    co_await WaitForNextFrame{};
  }
  // The loop ends without placing the copy at progress 1, so this closes the last gap.
  missile->SetPosition(aim);
}

void InterceptLauncher::HideAll() {
  for (const Ref<Transform>& missile : pool) missile->gameObject().SetActive(false);
}

void InterceptLauncher::OnDrawGizmos() {
  const Vector3 quarry = Player::Instance->motor->transform().position();
  Gizmos::DrawSphere(quarry + lead * kLeadSeconds, kGizmoRadius);
}

}  // namespace hedgelight
