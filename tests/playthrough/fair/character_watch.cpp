#include "playthrough/fair/character_watch.h"

#include <algorithm>

#include "engine/host/format.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/characters/ground_surface.h"
#include "gameplay/npc/npc.h"
#include "gameplay/npc/npc_water_routine.h"
#include "gameplay/npc/seeker_npc.h"
#include "gameplay/player/player.h"

namespace hedgelight {
namespace {

/// Further than this from the mesh, a character stands off it. One pressed into a corner of hedges
/// stands up to 0.42 units off.
constexpr float kOffMesh = 0.5f;
constexpr float kLongestOffMesh = 1.0f;  // Seconds.
/// Speeds are taken over this many seconds, so that one crowd push of a unit, which the rule
/// allows, does not count as a fling.
constexpr float kSpeedWindow = 0.5f;
constexpr float kPushAllowance = 1.0f;  // Units, in each window.
/// The fastest ground, ice, speeds a walker up by this much; and "much faster" is half as fast
/// again as that.
constexpr float kFastestGround = 1.4f;
constexpr float kMuchFaster = 1.5f;
/// A character's path, the length of all its steps, is taken over this many seconds: one that is
/// pushed to and fro may get nowhere, and still go much further than it can run.
constexpr float kPathWindow = 1.0f;

std::string Who(const CharacterMotor& motor) {
  const Ref<Transform> home = motor.transform().parent();
  return home ? home->gameObject().name : motor.gameObject().name;
}

bool IsFree(const CharacterMotor& motor) {
  const Ref<Npc> npc = motor.GetComponent<Npc>();
  if (!npc) return true;
  const bool resting = motor.GetComponent<NpcWaterRoutine>() && npc->state == NpcState::Held;
  return !npc->IsBusy() && !resting;
}

/// The moves that are made to be faster than a run.
bool IsMadeToMove(const CharacterMotor& motor) {
  if (motor.platform && motor.platform->moving) return true;
  const Ref<SeekerNpc> seeker = motor.GetComponent<SeekerNpc>();
  return seeker && seeker->routine;
}

}  // namespace

void CharacterWatch::Look(float frameTime) {
  clock_ += frameTime;
  // The frame in which the hedgehog comes back puts everyone back where they began.
  const bool frozen = Player::Instance->frozen;
  const bool respawn = playerWasFrozen_ && !frozen;
  playerWasFrozen_ = frozen;

  for (const Ref<CharacterMotor>& motor : FindObjectsOfType<CharacterMotor>()) {
    Trace& trace = traces_[motor.get()];
    LookAt(*motor, trace, respawn || IsMadeToMove(*motor));
    CheckMesh(*motor, trace, frameTime);
  }
}

void CharacterWatch::LookAt(const CharacterMotor& motor, Trace& trace, bool moveMadeTo) {
  trace.fastest = std::max(trace.fastest, motor.speed);
  const Vector3 here = motor.transform().position();
  if (moveMadeTo) {
    trace.recent.clear();
    trace.steps.clear();
  } else if (!trace.recent.empty()) {
    trace.steps.push_back(
        {clock_, Vector3::Distance(trace.recent.back().second, here), motor.speed, here});
  }
  trace.recent.emplace_back(clock_, here);
  while (clock_ - trace.recent.front().first > kSpeedWindow) trace.recent.pop_front();
  while (!trace.steps.empty() && clock_ - trace.steps.front().at >= kPathWindow)
    trace.steps.pop_front();
  CheckSpeed(motor, trace);
  CheckPath(motor, trace);
}

void CharacterWatch::CheckSpeed(const CharacterMotor& motor, Trace& trace) {
  const auto& [since, from] = trace.recent.front();
  const Vector3 to = trace.recent.back().second;
  const float allowed =
      kMuchFaster * kFastestGround * trace.fastest * (clock_ - since) + kPushAllowance;
  if (Vector3::Distance(from, to) <= allowed) return;
  flings_.push_back(Format("{:.2f} s: {} moved from {} to {} in {:.2f} s, and runs at {}", clock_,
                           Who(motor), from, to, clock_ - since, trace.fastest));
  trace.recent.clear();
  trace.recent.emplace_back(clock_, to);
}

void CharacterWatch::CheckPath(const CharacterMotor& motor, Trace& trace) {
  if (trace.steps.empty()) return;
  float path = 0.0f, asked = 0.0f;
  for (const Step& step : trace.steps) {
    path += step.length;
    asked = std::max(asked, step.asked);
  }
  if (path <= kFastestGround * asked * kPathWindow + kPushAllowance) return;
  const Step& first = trace.steps.front();
  trembles_.push_back(
      Format("{:.2f} s: {} went {:.1f} units to and fro in {:.2f} s, from {} to {}, "
             "and runs at {}",
             clock_, Who(motor), path, clock_ - first.at, first.to, trace.steps.back().to, asked));
  trace.steps.clear();
}

void CharacterWatch::CheckMesh(const CharacterMotor& motor, Trace& trace, float frameTime) {
  // The mesh keeps the patrols 0.6 units from a hedge; the hedgehog walks up to half a unit from
  // it, into nooks that the mesh does not reach.
  if (motor.GetComponent<Player>()) return;
  const Vector3 here = motor.transform().position();
  const std::optional<Vector3> nearest = CharacterMotor::SampleOnNavMesh(here);
  const bool off =
      !nearest || Vector3::Distance({nearest->x, 0, nearest->z}, {here.x, 0, here.z}) > kOffMesh;
  if (!off || !IsFree(motor)) {
    trace.offMesh = 0.0f;
    trace.reported = false;
    return;
  }
  trace.offMesh += frameTime;
  if (trace.offMesh <= kLongestOffMesh || trace.reported) return;
  trace.reported = true;
  strays_.push_back(
      Format("{:.2f} s: {} has stood off the mesh at {} for a second", clock_, Who(motor), here));
}

}  // namespace hedgelight
