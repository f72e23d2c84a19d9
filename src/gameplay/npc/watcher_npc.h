#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "gameplay/characters/character_skin.h"

namespace hedgelight {

class Npc;
class SpriteRenderer;

/// Stands guard over some items. It looks about in rounds, challenges a player who comes close, and
/// after three rounds sends a long arm to where the player stands, which takes any item on its way
/// instead. Once no item is left it goes for the player.
///
/// It only shows, hides and moves things: what its touch does is wired in the scene. It and all its
/// parts face down their own y axis.
class WatcherNpc : public Component {
 public:
  float eventRate = 0.2f;  ///< Timed events a second.
  int eventIndex = 0;      ///< Timed events fired, and with that the slots whose walker is out.
  std::vector<Event<>> timedEvents;

  Ref<GameObject> lookMarker;
  Ref<Transform> head;         ///< Follows the player. Shown during each look.
  Ref<GameObject> seenMarker;  ///< Shown after a round of looks, and left to hide itself.

  Ref<GameObject> alertRoot;
  Ref<Transform> alertSign;                     ///< Aimed at the player.
  Ref<Component> signStart, signHold, signEnd;  ///< Its stages.

  Ref<GameObject> armRoot;
  Ref<Transform> armTip;                      ///< At rest on its parent's origin.
  Ref<SpriteRenderer> arm;                    ///< Stretched and turned to the tip.
  Ref<Component> armStartMarker, grabMarker;  ///< The hand, empty and full.

  std::vector<Ref<GameObject>> watchedItems;  ///< Present while active.
  std::vector<Ref<GameObject>> itemMarkers;  ///< By item: shown when it is taken. Each has a child.
  int firstTaken = 0;                        ///< The item that was taken last.
  int secondTaken = 0;

  Ref<GameObject> reachMarker;
  Ref<GameObject> grabSceneA, grabSceneB;  ///< While it enjoys an item, and as it finishes.
  Ref<GameObject> eventMarker;
  Ref<GameObject> eventGate;  ///< The timed events wait while this is hidden.
  Ref<GameObject> signPost;

  /// A slot is a bystander, who is exchanged for a walker as the timed events pass.
  std::vector<Ref<CharacterSkin>> slotSkins;
  std::vector<Ref<Npc>> slotNpcs;

  Event<> onSignGone;
  Event<> onAllTaken;
  bool cycleMode = false;  ///< Looks, challenges and reaches in turn, whatever the player does.

  bool CanSeePlayer() const;
  float AngleToPlayer() const;
  float SqrDistanceToPlayer() const;
  /// Degrees that `from` must turn about its z axis to face `to`.
  static float SignedAngle(const Transform& from, const Transform& to);

  void UpdateSlots();
  void ResetItems();
  /// Frees it for its next routine. The last life also gets the items back.
  void AfterCatch();
  void HideSign();
  /// It starts nothing more until `AfterCatch`.
  void ShrinkSign();
  /// Raises the alarm if no item is left, even in the middle of something else.
  void TryAlarm();
  void GrabNow();
  /// Keeps the sign up, and the arm out.
  void SetHold(bool value) { hold = value; }

  static void Describe(TypeInfo<WatcherNpc>& type);

  void Start() override;
  void Update() override;

  int lookCount = 0;        ///< Looks and challenges since the arm last went for the items.
  float eventClock = 0.0f;  ///< In events.
  Coroutine routine;        ///< Empty while it is idle.
  bool hold = false;

 private:
  enum class Reach {
    Retrieve,  ///< To where the player stood, taking the first item on the way.
    Block,     ///< To where the player stood, and only during a hold.
    Seize,     ///< After the player.
  };

  Routine ChooseRoutine();
  void AdvanceTimedEvents();

  Routine CycleRoutine();
  Routine CyclePhase(int number, Routine phase);
  Routine LookRoutine();
  Routine SpottedRoutine();
  Routine PlaySign();
  Routine ShrinkRoutine();
  Routine ReachRoutine(Reach reach, float delay);
  Routine RestAndRetract();
  Routine PullArmIn(float speed);
  Routine GrabRoutine();

  void AimSign();
  void FoldArm();
  /// Moves the hand on by a frame's reach, in steps no longer than at 60 frames a second. When it
  /// `takes`, it stops at an item that it comes near between them, and answers true.
  bool ExtendArm(Vector3 target, bool takes);
  void MoveHand(Vector3 target, float distance);
  void StretchArm();
  bool TakeItemNearTip();
  void TakeItem(int index);
  void RestoreItem(int index);
  GameObject& PresentMarker(int index) const;
  Ref<GameObject> FirstPresentItem() const;
  /// The player, or failing that an item. May be empty.
  Ref<Transform> Quarry() const;
  void PoseSlots(CharacterSkin::Pose CharacterSkin::*pose);
  void SetSlotsBusy(float seconds);
};

}  // namespace hedgelight
