/*
 * Keeps the counts of one play of a level and carries out what scene events ask of it. Awake
 * publishes the instance, fills the target lists and sets the starting lives, while Update runs
 * the clock and keeps the watchdog going. ConsumeLife opens an attempt and CollectPickup adds to
 * it: the streak they share restarts with each attempt, but bestStreak lasts for the whole run.
 * The static functions that use Instance need a LevelRun that has woken, except AddLife, which
 * does nothing without one.
 */
#include "gameplay/level/level_run.h"

#include "core/game_manager.h"
#include "core/save/save_keys.h"
#include "engine/host/log.h"
#include "engine/host/time.h"
#include "engine/scene/text_asset.h"
#include "engine/scene/type_info.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/level/append_children.h"
#include "gameplay/level/extra_life_display.h"
#include "gameplay/npc/npc.h"
#include "gameplay/player/player.h"

namespace hedgelight {
namespace {

constexpr int kFirstLifeStreak = 200;
constexpr int kSecondLifeStreak = 500;
constexpr float kCheckpointReach = 0.1f;
constexpr int kMostTeleports = 101;
constexpr float kWatchdogSeconds = 1.0f;

}  // namespace

void PickupMilestone::Describe(TypeInfo<PickupMilestone>& type) {
  type.Field("reached", &PickupMilestone::reached)
      .Field("pickupCount", &PickupMilestone::pickupCount);
}

void LevelRun::Describe(TypeInfo<LevelRun>& type) {
  type.Field("levelIndex", &LevelRun::levelIndex)
      .Field("toggleTarget", &LevelRun::toggleTarget)
      .Field("targets", &LevelRun::targets)
      .Field("secrets", &LevelRun::secrets)
      .Field("targetsParent", &LevelRun::targetsParent)
      .Field("secretsParent", &LevelRun::secretsParent)
      .Field("milestones", &LevelRun::milestones)
      .Field("checkpoint", &LevelRun::checkpoint)
      .Field("levelTable", &LevelRun::levelTable)
      .Hook("AddLife", &LevelRun::AddLife)
      .Hook("ResetLives", &LevelRun::ResetLives)
      .Hook("CollectPickup", &LevelRun::CollectPickup)
      .Hook("SetCheckpoint", &LevelRun::SetCheckpoint)
      .Hook("SetCheckpointWithLog", &LevelRun::SetCheckpointWithLog)
      .Hook("Respawn", &LevelRun::Respawn)
      .Hook("ToggleObject", &LevelRun::ToggleObject)
      .Hook("SetNpcsActive", &LevelRun::SetNpcsActive)
      .Hook("AddNpcTimer", &LevelRun::AddNpcTimer)
      .Hook("NpcEvents", &LevelRun::NpcEvents);
}

void LevelRun::Awake() {
  Current = Instance = this;
  AppendChildren(targetsParent, targets);
  AppendChildren(secretsParent, secrets);
  SetNpcsActive(false);
  // The current rank decides the starting lives, in place of the kDefaultLives that the field
  // begins with.
  lives = GameManager::Ranks()[GameManager::CurrentRankIndex()][RankKey::kLives].AsInt();
  watchdog = StartCoroutine(LevelRunRoutine());
}

void LevelRun::Update() {
  if (GameManager::IsGameplayActive()) elapsed += Time::deltaTime();
  // An empty handle means that the routine is not running, so it is started again, with the level
  // index of that moment as the one to expect.
  if (watchdog) return;
  Log::Error("The level's watchdog was missing and starts again");
  watchdog = StartCoroutine(LevelRunRoutine());
}

Routine LevelRun::LevelRunRoutine() {
  // Copied once as the routine starts, then compared every second. The wait runs on real time, so
  // the check goes on even while game time stands still.
  const int expected = levelIndex;
  while (levelIndex == expected) co_await WaitForSecondsRealtime{kWatchdogSeconds};
  GameManager::LogAndLoadScene("the level's index changed");
}

// Takes the life without looking at how many are left, so the caller checks first, as
// AttemptGreeter does; from 0 the count would go to -1. bestStreak is left alone, since it belongs
// to the run.
void LevelRun::ConsumeLife() {
  LevelRun& run = *Instance;
  run.streak = 0;
  ++run.misses;
  --run.lives;
  ++run.unsavedAttempts;
  SetNpcsActive(false);
}

void LevelRun::AddLife() {
  if (!Instance) return;
  ++Instance->lives;
  if (ExtraLifeDisplay::Current) ExtraLifeDisplay::Current->ShowExtraLife();
}

void LevelRun::ResetLives() { Instance->lives = kDefaultLives; }

void LevelRun::CollectPickup() {
  LevelRun& run = *Instance;
  ++run.pickups;
  ++run.streak;
  ++run.unsavedPickups;
  // Only a new best earns a life, so that each mark pays once in a run.
  if (run.streak > run.bestStreak) {
    // Equality is enough because the streak rises by one a call. If a first attempt ends at 250,
    // the second passes 200 without a life, as that is below the best, and next earns one at 500.
    if (run.streak == kFirstLifeStreak || run.streak == kSecondLifeStreak) AddLife();
    run.bestStreak = run.streak;
  }
  for (PickupMilestone& milestone : run.milestones) {
    // The count rises by one a call, so a milestone fires on the one pickup that reaches its
    // number. One set to 0 never fires, as the count is at least 1 here.
    if (milestone.pickupCount == run.pickups) milestone.reached.Invoke();
  }
}

void LevelRun::SetCheckpoint(Ref<Transform> place) {
  Instance->checkpoint = place;
  GameManager::SaveGame();
}

void LevelRun::SetCheckpointWithLog(Ref<Transform> place) {
  Log::Error("A checkpoint is set");
  SetCheckpoint(place);
}

void LevelRun::Respawn() {
  Npc::ForEach([](Npc& npc) { npc.ReturnHome(); });
  Instance->ReturnPlayerToCheckpoint();
}

// Needs a player and a checkpoint, as both are used without a test. Distance is measured again
// after each teleport, so the method relies on where the motor ended up and not on the call having
// worked.
void LevelRun::ReturnPlayerToCheckpoint() {
  CharacterMotor& motor = *Player::Instance->motor;
  const auto arrived = [&] {
    return Vector3::Distance(motor.transform().position(), checkpoint->position()) <=
           kCheckpointReach;
  };
  int teleports = 0;
  // A player already within reach is not moved. The cap ends the loop if the teleports never bring
  // the motor close enough; a single one that does leaves the count at 1, and nothing is logged.
  for (; !arrived() && teleports < kMostTeleports; ++teleports) motor.Teleport(*checkpoint);
  if (teleports > 1) Log::Error("Reaching the checkpoint took {} teleports", teleports);
}

void LevelRun::ToggleObject(bool show) { Instance->toggleTarget->SetActive(show); }

void LevelRun::SetNpcsActive(bool show) {
  Npc::ForEach([show](Npc& npc) {
    // The marker is optional, and a character without one is passed over.
    if (npc.marker) npc.marker->SetActive(show);
  });
}

void LevelRun::AddNpcTimer(float seconds) {
  Npc::ForEach([seconds](Npc& npc) { npc.AddBusyTime(seconds); });
}

void LevelRun::NpcEvents() {
  Npc::ForEach([](Npc& npc) {
    Log::Error("The level's event reaches {}", npc.name());
    npc.onLevelEvent.Invoke();
  });
}

}  // namespace hedgelight
