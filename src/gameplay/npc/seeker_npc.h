#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

class PatrolNpc;
class SoundBank;

/// Makes a patrol hunt the player across a level. It never moves the body along itself: it chooses
/// what the patrol circles, and when it vanishes in a puff to come out somewhere else. The longer
/// it has searched, the more restless it gets. In static mode it stops short of the player and
/// waits.
class SeekerNpc : public Component {
 public:
  Ref<PatrolNpc> npc;
  std::vector<Ref<Transform>> routePoints;  ///< The children of each are one patrol.
  int routeIndex = 0;
  std::vector<Ref<Transform>> hideSpots;  ///< The two children of each are its sides.
  bool hunting = false;          ///< Jumps ahead of the player, and comes out of the nearest spot.
  float noticeDistance = 10.0f;  ///< A calm seeker follows a player this near, seen or not.
  Event<> onSearch;              ///< It has lost patience and goes to where the player is.
  Event<> onNotice;
  Event<> onOutrun;
  Event<> onClose;     ///< In static mode: it has stopped short.
  Event<> onIdleLong;  ///< In static mode: the player has outwaited it.
  Ref<SoundBank> voice;
  Ref<GameObject> poof;        ///< Left to hide itself, like the next.
  Ref<GameObject> destMarker;  ///< Optional. Shown where it is about to come out.

  /// Skips one route point for each whole unit on the clock.
  void AdvancePoint();
  /// Slips through a hiding spot, if one is near or `anySpot` is set.
  void PickHideSpot(bool anySpot);
  /// Takes it out of play until `Reappear`.
  void Vanish();
  void Reappear();

  static void Describe(TypeInfo<SeekerNpc>& type);

  void Start() override;
  void Update() override;
  void OnDrawGizmos() override;

  float seekClock = 0.0f;  ///< Gains one a second in a chase, and a fifth of that otherwise.
  Coroutine routine;       ///< While it vanishes and comes out again.
  bool following = false;
  bool outrunArmed = false;
  bool outrun = false;
  bool caughtUp = false;
  bool idleNoticed = false;
  float outrunReference = 0.0f;  ///< The gap when the player began to pull away.
  float seenTime = 0.0f;         ///< Seconds for which it still knows where the player is.

 private:
  void Chase();
  void WaitNearPlayer();
  void GiveUpWaiting();
  void TrackPlayer();
  void WatchForOutrun();
  void Roam();
  void SearchWhenDue();
  void PounceWhenDue();

  Routine HideRoutine(Ref<Transform> entry);
  Routine JumpRoutine();
  /// Ends as the seeker is due at that place.
  Routine VanishToward(Vector3 place);
  Routine Emerge();
  void ShowPoof();
  void ShowBody(bool show);

  /// The first side of the nearest spot that is shown; none when no spot is.
  Ref<Transform> NearestSpotEntry() const;
  Ref<Transform> SpotNearestPlayer() const;
  float SqrDistanceTo(Vector3 point) const;
  float DistanceToPlayer() const;
  /// The number of hiding spots, by which its patience is measured.
  float SpotCount() const;
};

}  // namespace hedgelight
