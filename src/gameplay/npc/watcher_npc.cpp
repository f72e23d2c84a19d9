/*
 * Runs one guard character as a chain of coroutines, with the current one held in `routine`. While
 * `routine` is empty, Update starts a look, a challenge or a reach, chosen from `lookCount` and
 * the player's place; each of these ends by emptying `routine` or by putting its successor there.
 * A reach that meets an item passes to the grab, which draws the arm in. Beside this runs a clock
 * of timed events, whose count decides which slots show a walker. In cycle mode Update does
 * nothing, and a loop starts the phases in a fixed order, still through `routine`.
 */
#include "gameplay/npc/watcher_npc.h"

#include "core/game_manager.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/host/log.h"
#include "engine/host/time.h"
#include "engine/scene/type_info.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/level/level_run.h"
#include "gameplay/npc/npc.h"
#include "gameplay/player/player.h"

namespace hedgelight {
namespace {

constexpr float kViewDistance = 4.0f;
constexpr float kViewAngle = 75.0f;  // To either side.
constexpr int kLooksPerRound = 3;
// With its lead-in a look takes 1 + 2 = 3 seconds, so a full round of three lasts 9.
constexpr float kBetweenLooksSeconds = 1.0f;
constexpr float kLookSeconds = 2.0f;
constexpr float kAfterLooksSeconds = 0.5f;

constexpr float kStartledSeconds = 2.0f;
constexpr float kSignStageSeconds = 1.0f;
constexpr float kBeforeBlockSeconds = 2.0f;
constexpr float kShrinkSpeed = 4.0f;

constexpr float kWindUpSeconds = 1.5f;
constexpr float kArmSpeed = 45.0f;  // Units a second.
/// The hand looks for an item at least this often on its way: as often as it does at 60 frames a
/// second, so that a long frame does not carry it past one.
constexpr float kLongestReachStep = kArmSpeed / 60.0f;
constexpr float kReachStepSlack = 0.001f;  // Of a step, so that a 60th of a second is one step.
constexpr float kLadenArmSpeed = 15.0f;
constexpr float kArmWidth = 1.0f;
constexpr float kArrivalDistance = 0.125f;
constexpr float kTakeDistance = 2.0f;
constexpr float kRestSeconds = 1.5f;
constexpr float kFoldSeconds = 0.125f;

constexpr float kClutchSeconds = 1.0f;
constexpr float kLadenFoldSeconds = 0.25f;
constexpr float kEnjoySeconds = 8.0f;
constexpr float kFinishSeconds = 1.0f;
// How long a grab keeps the slots busy is not known beforehand, as it depends on how far the arm
// is out. This outlasts it, and SetSlotsBusy(0) ends it.
constexpr float kUntilReleased = 99999.0f;

void Show(const Ref<Component>& part, bool show) { part->gameObject().SetActive(show); }

// Replaces the local rotation instead of adding to it, so the angle must be measured from the
// unturned part.
void Turn(Transform& part, float degrees) { part.SetLocalEulerAngles({0.0f, 0.0f, degrees}); }

}  // namespace

void WatcherNpc::Describe(TypeInfo<WatcherNpc>& type) {
  // Start sets `lookCount` back to 0, so a value given to it here does not outlast that.
  type.Field("lookCount", &WatcherNpc::lookCount)
      .Field("eventRate", &WatcherNpc::eventRate)
      .Field("eventIndex", &WatcherNpc::eventIndex)
      .Field("timedEvents", &WatcherNpc::timedEvents)
      .Required("lookMarker", &WatcherNpc::lookMarker)
      .Required("head", &WatcherNpc::head)
      .Required("seenMarker", &WatcherNpc::seenMarker)
      .Required("alertRoot", &WatcherNpc::alertRoot)
      .Required("alertSign", &WatcherNpc::alertSign)
      .Required("signStart", &WatcherNpc::signStart)
      .Required("signHold", &WatcherNpc::signHold)
      .Required("signEnd", &WatcherNpc::signEnd)
      .Required("armRoot", &WatcherNpc::armRoot)
      .Required("armTip", &WatcherNpc::armTip)
      .Required("arm", &WatcherNpc::arm)
      .Required("armStartMarker", &WatcherNpc::armStartMarker)
      .Required("grabMarker", &WatcherNpc::grabMarker)
      .Field("watchedItems", &WatcherNpc::watchedItems)
      .Field("itemMarkers", &WatcherNpc::itemMarkers)
      .Field("firstTaken", &WatcherNpc::firstTaken)
      .Field("secondTaken", &WatcherNpc::secondTaken)
      .Required("reachMarker", &WatcherNpc::reachMarker)
      .Required("grabSceneA", &WatcherNpc::grabSceneA)
      .Required("grabSceneB", &WatcherNpc::grabSceneB)
      .Required("eventMarker", &WatcherNpc::eventMarker)
      .Required("eventGate", &WatcherNpc::eventGate)
      .Required("signPost", &WatcherNpc::signPost)
      .Field("slotSkins", &WatcherNpc::slotSkins)
      .Field("slotNpcs", &WatcherNpc::slotNpcs)
      .Field("onSignGone", &WatcherNpc::onSignGone)
      .Field("onAllTaken", &WatcherNpc::onAllTaken)
      .Field("cycleMode", &WatcherNpc::cycleMode)
      .Hook("UpdateSlots", &WatcherNpc::UpdateSlots)
      .Hook("ResetItems", &WatcherNpc::ResetItems)
      .Hook("AfterCatch", &WatcherNpc::AfterCatch)
      .Hook("HideSign", &WatcherNpc::HideSign)
      .Hook("ShrinkSign", &WatcherNpc::ShrinkSign)
      .Hook("TryAlarm", &WatcherNpc::TryAlarm)
      .Hook("GrabNow", &WatcherNpc::GrabNow)
      .Hook("SetHold", &WatcherNpc::SetHold);
}

void WatcherNpc::Start() {
  hold = false;
  lookCount = 0;
  // Starting level with the index leaves a whole interval before the next event: from index 2 the
  // clock must get from 2 to 3.
  eventClock = static_cast<float>(eventIndex);
  for (const Ref<GameObject>& part : {lookMarker, alertRoot, armRoot, eventMarker}) {
    part->SetActive(false);
  }
  signPost->SetActive(true);

  // A scene may begin part of the way through, with an item gone for each event that has passed.
  for (int i = 0; i < std::ssize(watchedItems); ++i) {
    // At index 1 `firstTaken` is passed over, from 2 on `secondTaken` as well; other items are
    // restored.
    if ((eventIndex >= 1 && i == firstTaken) || (eventIndex >= 2 && i == secondTaken)) {
      Log::Error("{} starts with item {} taken", name(), i);
      PresentMarker(i).SetActive(false);
    } else {
      RestoreItem(i);
    }
  }
  PoseSlots(&CharacterSkin::extraPoseB);
  UpdateSlots();
  // The loop is not kept in `routine`, because CyclePhase needs that for the phase and waits for
  // it to empty.
  if (cycleMode) StartCoroutine(CycleRoutine());
}

void WatcherNpc::Update() {
  if (cycleMode) return;
  Turn(*head, AngleToPlayer());
  // The alarm goes first: if it starts a reach, `routine` is set and the line below starts nothing
  // over it.
  if (!routine) TryAlarm();
  if (!routine) routine = StartCoroutine(ChooseRoutine());
  AdvanceTimedEvents();
}

Routine WatcherNpc::ChooseRoutine() {
  // Tested before sight, so after three looks or challenges the arm goes out even with the player
  // in view.
  if (lookCount >= kLooksPerRound) return ReachRoutine(Reach::Retrieve, kWindUpSeconds);
  return CanSeePlayer() ? SpottedRoutine() : LookRoutine();
}

void WatcherNpc::AdvanceTimedEvents() {
  if (!eventGate->activeInHierarchy()) return;
  eventClock += Time::deltaTime() * eventRate;
  if (eventIndex >= std::ssize(timedEvents)) return;
  // At 0.2 events a second the clock gains 1 in five seconds; event 0 is due at 1, event 1 at 2.
  // At most one fires in a frame, so after a long frame the others follow in later ones.
  if (eventClock < static_cast<float>(eventIndex + 1)) return;
  At(timedEvents, eventIndex).Invoke();
  // Raised after the handlers have run, so they still see the old count.
  ++eventIndex;
  eventMarker->SetActive(false);
}

// Compares squares, so 4 units become 16. With 75 degrees to either side the view is a wedge of
// 150 degrees. Without a player both measures are 0 and the test passes.
bool WatcherNpc::CanSeePlayer() const {
  return SqrDistanceToPlayer() < kViewDistance * kViewDistance &&
         Mathf::Abs(AngleToPlayer()) < kViewAngle;
}

float WatcherNpc::AngleToPlayer() const {
  return Player::Instance ? SignedAngle(transform(), Player::Instance->transform()) : 0.0f;
}

float WatcherNpc::SqrDistanceToPlayer() const {
  if (!Player::Instance) return 0.0f;
  return (Player::Instance->transform().position() - transform().position()).sqrMagnitude();
}

// The vector runs from the target back to `from`, because parts face down their y axis: for a
// target straight below, it matches `up` and the angle is 0.
float WatcherNpc::SignedAngle(const Transform& from, const Transform& to) {
  return Vector3::SignedAngle(from.up(), from.position() - to.position(), from.forward());
}

Ref<Transform> WatcherNpc::Quarry() const {
  if (Player::Instance) return Player::Instance->transform();
  const Ref<GameObject> item = FirstPresentItem();
  return item ? &item->transform() : nullptr;
}

void WatcherNpc::TryAlarm() {
  // Once the chase is over `routine` is empty again, so Update raises the alarm anew unless an
  // item has been restored by then.
  if (FirstPresentItem()) return;
  GameManager::SetBusy(true);
  onAllTaken.Invoke();
  routine = StartCoroutine(ReachRoutine(Reach::Seize, kWindUpSeconds));
}

void WatcherNpc::GrabNow() {
  // Stops what is running first, or an older routine could go on moving the same arm and empty
  // `routine` during the grab.
  StopAllCoroutines();
  routine = StartCoroutine(ReachRoutine(Reach::Seize, 0.0f));
}

void WatcherNpc::AfterCatch() {
  // Lets Update choose again. ShrinkRoutine depends on this, as it leaves `routine` set when it
  // ends.
  routine = {};
  Player::Instance->gameObject().SetActive(true);
  if (LevelRun::Instance->lives > 0) return;
  Log::Error("{} puts its items back for the last life", name());
  ResetItems();
}

Routine WatcherNpc::CycleRoutine() {
  // The phase numbers double as `lookCount`: 0 forces at least one look, the challenge raises 1 to
  // 2, and the reach sets 2 back to 0.
  while (true) {
    co_await CyclePhase(0, LookRoutine());
    co_await CyclePhase(1, SpottedRoutine());
    co_await CyclePhase(2, ReachRoutine(Reach::Retrieve, kWindUpSeconds));
  }
}

Routine WatcherNpc::CyclePhase(int number, Routine phase) {
  lookCount = number;
  Log::Error("{} enters phase {} of its cycle", name(), number);
  // Started, not awaited: a phase may hand `routine` on to another.
  routine = StartCoroutine(std::move(phase));
  while (routine) co_await WaitForNextFrame{};
}

Routine WatcherNpc::LookRoutine() {
  Log::Warning("{} looks about", name());
  lookMarker->SetActive(true);
  // Sight is tested between looks, so a player who turns up during one is noticed at its end.
  // After one challenge the count is 1, which leaves two looks, or 6 seconds, before the arm goes
  // out.
  while ((lookCount < kLooksPerRound && !CanSeePlayer()) || (cycleMode && lookCount <= 0)) {
    ++lookCount;
    co_await WaitForSeconds{kBetweenLooksSeconds};
    Show(head, true);
    co_await WaitForSeconds{kLookSeconds};
    Show(head, false);
  }
  seenMarker->SetActive(true);
  co_await WaitForSeconds{kAfterLooksSeconds};
  routine = {};
  lookMarker->SetActive(false);
}

Routine WatcherNpc::SpottedRoutine() {
  // ShrinkRoutine leaves the sign at scale zero, so a later challenge must bring it back to full
  // size.
  alertSign->SetLocalScale(Vector3::one);
  alertRoot->SetActive(true);
  // AimSign measures from where the sign points now. Without this, the angle of the last challenge
  // would be missing from the new one.
  Turn(*alertSign, 0.0f);
  Log::Warning("{} has spotted the player", name());
  ++lookCount;
  co_await WaitForSeconds{kStartledSeconds};

  // Aimed once, after the startled pause: the sign points to where the player is now and does not
  // follow.
  AimSign();
  co_await PlaySign();

  if (hold && GameManager::Instance->chosenSkin) {
    co_await WaitForSeconds{kBeforeBlockSeconds};
    // Handed on directly, so that Update does not find `routine` empty and start something else
    // between the challenge and the reach.
    routine = StartCoroutine(ReachRoutine(Reach::Block, kWindUpSeconds));
  } else {
    routine = {};
  }
  alertRoot->SetActive(false);
}

void WatcherNpc::AimSign() {
  const Ref<Transform> quarry = Quarry();
  const float angle = quarry ? SignedAngle(*alertSign, *quarry) : 0.0f;
  // The sign turns no further than the view reaches: a target at 120 degrees gets a sign at 75.
  Turn(*alertSign, Mathf::Clamp(angle, -kViewAngle, kViewAngle));
}

Routine WatcherNpc::PlaySign() {
  Show(alertSign, true);
  Show(signStart, true);
  Show(signHold, false);
  Show(signEnd, false);
  co_await WaitForSeconds{kSignStageSeconds};

  Show(signStart, false);
  // A player in a chosen skin is answered with the arm instead.
  const bool holdsSign = GameManager::Instance && !GameManager::Instance->chosenSkin;
  // The skin was decided on once, but `hold` is read each frame, so SetHold(false) takes the sign
  // down during the challenge.
  while (holdsSign && hold) {
    Show(signHold, true);
    co_await WaitForNextFrame{};
  }

  Show(signHold, false);
  Show(signEnd, true);
  co_await WaitForSeconds{kSignStageSeconds};
  Show(alertSign, false);
}

void WatcherNpc::HideSign() {
  signPost->SetActive(false);
  onSignGone.Invoke();
}

void WatcherNpc::ShrinkSign() { routine = StartCoroutine(ShrinkRoutine()); }

// From full size to zero is a distance of about 1.73, so at 4 units a second the sign is gone in
// about 0.43 seconds.
Routine WatcherNpc::ShrinkRoutine() {
  alertSign->SetLocalScale(Vector3::one);
  while (alertSign->localScale() != Vector3::zero) {
    alertSign->SetLocalScale(Vector3::MoveTowards(alertSign->localScale(), Vector3::zero,
                                                  kShrinkSpeed * Time::deltaTime()));
    co_await WaitForNextFrame{};
  }
  alertRoot->SetActive(false);
  HideSign();
}

Routine WatcherNpc::ReachRoutine(Reach reach, float delay) {
  // A reach that was stopped midway leaves the arm stretched and turned, so each one starts by
  // folding it.
  FoldArm();
  if (reach == Reach::Retrieve) {
    Log::Warning("{} goes for its items", name());
    lookCount = 0;
  } else if (reach == Reach::Block && !hold) {
    // The hold may have ended in the pause between the challenge and this reach, so it is tested
    // again here.
    Log::Info("{} has nothing left to reach for", name());
    routine = {};
    co_return;
  }
  armRoot->SetActive(true);
  co_await WaitForSeconds{delay};

  Show(armStartMarker, true);
  reachMarker->SetActive(true);
  // Read after the wind-up, so what counts is where the player stands as the arm sets out.
  // Retrieve and Block keep this point, which a player can step away from; Seize renews it each
  // frame.
  const Ref<Transform> quarry = Quarry();
  Vector3 target = quarry ? quarry->position() : Vector3::zero;
  Log::Error("{} reaches for {}", name(), target);
  while (Vector3::Distance(armTip->position(), target) > kArrivalDistance) {
    if (reach == Reach::Seize) target = Player::Instance->transform().position();
    // Leaves `routine` alone, because TakeItem has already put GrabRoutine there. Emptying it
    // would let Update start another routine on top of the grab.
    if (ExtendArm(target, reach == Reach::Retrieve)) co_return;
    co_await WaitForNextFrame{};
    if (reach == Reach::Retrieve && TakeItemNearTip()) co_return;
  }
  co_await RestAndRetract();
}

Routine WatcherNpc::RestAndRetract() {
  reachMarker->SetActive(false);
  Log::Error("{}'s hand has arrived", name());
  co_await WaitForSeconds{kRestSeconds};
  while (hold) co_await WaitForNextFrame{};

  Log::Error("{} draws its arm back", name());
  co_await PullArmIn(kArmSpeed);
  co_await WaitForSeconds{kFoldSeconds};
  armRoot->SetActive(false);
  routine = {};
}

Routine WatcherNpc::PullArmIn(float speed) {
  // The exact comparison is met because MoveTowards stops on its target and does not pass it. An
  // arm 9 units out is home in 0.2 seconds at 45 units a second, and in 0.6 when laden.
  while (armTip->localPosition() != Vector3::zero) {
    armTip->SetLocalPosition(
        Vector3::MoveTowards(armTip->localPosition(), Vector3::zero, speed * Time::deltaTime()));
    StretchArm();
    co_await WaitForNextFrame{};
  }
}

void WatcherNpc::FoldArm() {
  armTip->SetLocalPosition(Vector3::zero);
  Turn(arm->transform(), 0.0f);
  arm->size = {kArmWidth, 0.0f};
}

bool WatcherNpc::ExtendArm(Vector3 target, bool takes) {
  const float reach = kArmSpeed * Time::deltaTime();
  // At 60 frames a second the ratio is 1 and gives one step, which the slack protects from
  // rounding. At 30 it is 2, so two steps of 0.75 units. When no time has passed the ceiling is 0,
  // and Max keeps the division below from dividing by it.
  const int steps = Mathf::Max(1, Mathf::CeilToInt(reach / kLongestReachStep - kReachStepSlack));
  for (int step = 1; step < steps; ++step) {
    MoveHand(target, reach / static_cast<float>(steps));
    if (takes && TakeItemNearTip()) return true;
  }
  // Where the last step ends is looked at in the next frame.
  MoveHand(target, reach / static_cast<float>(steps));
  return false;
}

void WatcherNpc::MoveHand(Vector3 target, float distance) {
  armTip->SetPosition(Vector3::MoveTowards(armTip->position(), target, distance));
  // The angle is measured from where the arm points, so straighten it first.
  Turn(arm->transform(), 0.0f);
  Turn(arm->transform(), SignedAngle(arm->transform(), *armTip));
  StretchArm();
  Log::Error("{}'s arm is {} long", name(), arm->size.y);
}

void WatcherNpc::StretchArm() {
  arm->size = {kArmWidth, Vector3::Distance(arm->transform().position(), armTip->position())};
}

bool WatcherNpc::TakeItemNearTip() {
  // Takes the first item in list order that is under 2 units away, not the nearest. One at exactly
  // 2 is left.
  for (int i = 0; i < std::ssize(watchedItems); ++i) {
    const GameObject& item = *At(watchedItems, i);
    if (!item.activeSelf()) continue;
    const float distance = Vector3::Distance(armTip->position(), item.transform().position());
    Log::Error("Item {} is {} from the hand", i, distance);
    if (distance >= kTakeDistance) continue;
    TakeItem(i);
    return true;
  }
  return false;
}

void WatcherNpc::TakeItem(int index) {
  reachMarker->SetActive(false);
  At(watchedItems, index)->SetActive(false);
  At(itemMarkers, index)->SetActive(true);
  Show(armStartMarker, false);
  routine = StartCoroutine(GrabRoutine());
  // Comes after the start because GrabRoutine begins by hiding this marker, and would hide it
  // again if it runs at once up to its first wait.
  Show(grabMarker, true);
  Log::Error("{} takes item {}", name(), index);
  firstTaken = index;
}

// Holds the item for 1 second, draws it in at the laden speed, folds for 0.25, enjoys it for 8 and
// finishes in 1. The slots change pose with these stages and stay busy until the enjoying is over.
Routine WatcherNpc::GrabRoutine() {
  Show(grabMarker, false);
  PoseSlots(&CharacterSkin::extraPoseA);
  SetSlotsBusy(kUntilReleased);
  co_await WaitForSeconds{kClutchSeconds};

  eventMarker->SetActive(true);
  PoseSlots(&CharacterSkin::frozenPose);
  co_await PullArmIn(kLadenArmSpeed);
  co_await WaitForSeconds{kLadenFoldSeconds};

  grabSceneA->SetActive(true);
  armRoot->SetActive(false);
  co_await WaitForSeconds{kEnjoySeconds};

  eventMarker->SetActive(false);
  SetSlotsBusy(0.0f);
  // Timed events may have passed during the grab, so the slots are brought into line with
  // `eventIndex`.
  UpdateSlots();
  PoseSlots(&CharacterSkin::extraPoseA);
  grabSceneB->SetActive(true);
  co_await WaitForSeconds{kFinishSeconds};

  PoseSlots(&CharacterSkin::extraPoseB);
  routine = {};
  grabSceneA->SetActive(false);
  grabSceneB->SetActive(false);
}

// Sets the events back as well, but the slots keep their look until UpdateSlots next runs.
void WatcherNpc::ResetItems() {
  eventIndex = 0;
  eventClock = 0.0f;
  for (int i = 0; i < std::ssize(watchedItems); ++i) RestoreItem(i);
}

void WatcherNpc::RestoreItem(int index) {
  At(itemMarkers, index)->SetActive(false);
  PresentMarker(index).SetActive(true);
  At(watchedItems, index)->SetActive(true);
}

GameObject& WatcherNpc::PresentMarker(int index) const {
  return At(itemMarkers, index)->transform().GetChild(0).gameObject();
}

Ref<GameObject> WatcherNpc::FirstPresentItem() const {
  for (const Ref<GameObject>& item : watchedItems) {
    // Tests the item's own flag, so one under a hidden parent still counts as present. An empty
    // list gives the same answer as one with each item taken.
    if (item->activeSelf()) return item;
  }
  return {};
}

void WatcherNpc::UpdateSlots() {
  for (int i = 0; i < std::ssize(slotSkins); ++i) {
    // Index 2 with three slots puts walkers in slots 0 and 1 and leaves the bystander in 2. Both
    // lists go by slot, so `slotNpcs` must be at least as long as `slotSkins`.
    const bool walking = i < eventIndex;
    Show(At(slotSkins, i), !walking);
    Show(At(slotNpcs, i)->motor->transform().parent(), walking);
  }
}

// Takes a pointer to a member, so that each skin shows its own version of the pose.
void WatcherNpc::PoseSlots(CharacterSkin::Pose CharacterSkin::*pose) {
  for (const Ref<CharacterSkin>& slot : slotSkins) {
    slot->HidePoses();
    slot->ShowPose((*slot).*pose);
  }
}

void WatcherNpc::SetSlotsBusy(float seconds) {
  for (const Ref<Npc>& npc : slotNpcs) npc->busyTime = seconds;
}

}  // namespace hedgelight
