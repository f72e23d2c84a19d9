#pragma once

#include <vector>

#include "core/running_level.h"
#include "engine/scene/asset.h"
#include "engine/scene/event.h"

namespace hedgelight {

struct TextAsset;

struct PickupMilestone {
  Event<> reached;
  int pickupCount = 0;

  static void Describe(TypeInfo<PickupMilestone>& type);
};

/// One play of one level: its clock, lives, pickups and checkpoint. The static functions act on
/// `Instance`.
class LevelRun : public RunningLevel {
 public:
  static constexpr int kDefaultLives = 3;

  static inline Ref<LevelRun> Instance;

  int levelIndex = 0;  ///< From 0. Into the level table and the save's arrays.
  Ref<GameObject> toggleTarget;
  std::vector<Ref<GameObject>> targets;
  std::vector<Ref<GameObject>> secrets;
  /// Optional. Their children join the lists above on waking, so that a map can place them.
  Ref<Transform> targetsParent, secretsParent;
  std::vector<PickupMilestone> milestones;
  Ref<Transform> checkpoint;
  Asset<TextAsset> levelTable;

  /// Opens an attempt, the first one included.
  static void ConsumeLife();
  static void AddLife();
  static void ResetLives();
  static void CollectPickup();
  /// Also saves the game.
  static void SetCheckpoint(Ref<Transform> place);
  static void SetCheckpointWithLog(Ref<Transform> place);
  /// Sends every character home, and the player to the checkpoint.
  static void Respawn();
  static void ToggleObject(bool show);

  /// Shows or hides every character's marker.
  static void SetNpcsActive(bool show);
  /// Freezes every character for so much longer.
  static void AddNpcTimer(float seconds);
  /// Fires every character's `onLevelEvent`.
  static void NpcEvents();

  static void Describe(TypeInfo<LevelRun>& type);

  void Awake() override;
  void Update() override;

  int lives = kDefaultLives;  ///< Attempts yet to open. A catch that finds none loses the level.
  int pickups = 0;
  int streak = 0;  ///< Pickups in this attempt.
  int bestStreak = 0;
  int misses = 0;        ///< Lives used.
  float elapsed = 0.0f;  ///< Seconds of active play.
  Coroutine watchdog;

 private:
  void ReturnPlayerToCheckpoint();
  /// Leaves the level if its index is ever changed, so that no result lands in another's record.
  Routine LevelRunRoutine();
};

}  // namespace hedgelight
