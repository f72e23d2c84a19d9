/*
 * Takes a PatrolNpc through resting under water, rising, chasing, lunging and sinking. Update
 * picks the next step from outTime, the ground and the character's state, while the rise, the
 * lunge and the sinking run as coroutines. The handle of the one under way sits in routine, and
 * Update does nothing until the coroutine clears it as its last act. NpcState::Held takes control
 * from PatrolNpc, which then neither steers nor separates, and Chase gives it back. The alternate
 * mode swaps the visuals and the skin and rules out sinking.
 */
#include "gameplay/npc/npc_water_routine.h"

#include "core/game_manager.h"
#include "engine/host/log.h"
#include "engine/host/time.h"
#include "engine/scene/type_info.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/characters/character_skin.h"
#include "gameplay/level/level_run.h"
#include "gameplay/npc/patrol_npc.h"
#include "gameplay/player/player.h"
#include "gameplay/presentation/sprite_sheet_animator.h"

namespace hedgelight {
namespace {

constexpr float kClockMarkSeconds = 10.0f;
constexpr float kRiseSeconds = 0.5f;
constexpr float kShakeOffSeconds = 0.25f;
constexpr float kOutSeconds = 7.0f;
constexpr float kAlternateOutSeconds = 9999.0f;
constexpr float kAlternateRiseOutSeconds = 999999.0f;
constexpr float kLingerSeconds = 0.25f;
constexpr float kSinkSeconds = 1.1f;
constexpr float kFirstLungeSeconds = 1.0f;
constexpr float kBetweenLungesSeconds = 2.0f;
constexpr float kWindUpSeconds = 0.1f;
constexpr float kStrikeSeconds = 0.5f;
constexpr float kGloatSeconds = 2.0f;

template <class T>
void SetShown(const Ref<T>& visual, bool shown) {
  // The null check lets a lurker go without some of its visuals.
  if (visual) visual->gameObject().SetActive(shown);
}

template <class... T>
void Hide(const Ref<T>&... visuals) {
  (SetShown(visuals, false), ...);
}

template <class T>
void Show(const Ref<T>& visual) {
  SetShown(visual, true);
}

}  // namespace

void NpcWaterRoutine::Describe(TypeInfo<NpcWaterRoutine>& type) {
  type.Required("npc", &NpcWaterRoutine::npc)
      .Field("outTime", &NpcWaterRoutine::outTime)
      .Field("watching", &NpcWaterRoutine::watching)
      .Field("submergedVisual", &NpcWaterRoutine::submergedVisual)
      .Field("emergeVisual", &NpcWaterRoutine::emergeVisual)
      .Field("lungeVisual", &NpcWaterRoutine::lungeVisual)
      .Field("sinkVisual", &NpcWaterRoutine::sinkVisual)
      .Field("waterMarker", &NpcWaterRoutine::waterMarker)
      .Required("lungeMarker", &NpcWaterRoutine::lungeMarker)
      .Field("attackRange", &NpcWaterRoutine::attackRange)
      .Field("attackCooldown", &NpcWaterRoutine::attackCooldown)
      .Field("onAlternate", &NpcWaterRoutine::onAlternate)
      .Field("alternate", &NpcWaterRoutine::alternate)
      .Field("alternateSkin", &NpcWaterRoutine::alternateSkin)
      .Field("altSubmergedVisual", &NpcWaterRoutine::altSubmergedVisual)
      .Field("altEmergeVisual", &NpcWaterRoutine::altEmergeVisual)
      .Field("altLungeVisual", &NpcWaterRoutine::altLungeVisual)
      .Field("altSinkVisual", &NpcWaterRoutine::altSinkVisual)
      .Hook("StartEmerge", &NpcWaterRoutine::StartEmerge)
      .Hook("Submerge", &NpcWaterRoutine::Submerge)
      .Hook("SwitchToAlternate", &NpcWaterRoutine::SwitchToAlternate)
      .Hook("SyncFrozenPose", &NpcWaterRoutine::SyncFrozenPose)
      .Hook("EnableExtraPose", &NpcWaterRoutine::EnableExtraPose);
}

void NpcWaterRoutine::Start() {
  outTime = 0.0f;
  watching = false;
  Submerge();
  // Submerge has held back the submerged visual in alternate mode, since the lurker rises at once.
  if (!alternate) return;
  Log::Error("{} starts in its alternate mode", npc->name());
  SwitchToAlternate();
}

void NpcWaterRoutine::Update() {
  if (!GameManager::IsGameplayActive() || routine) return;
  if (npc->IsBusy()) return SyncFrozenPose();

  const bool staysOut = StaysOut();
  SetShown(waterMarker, !staysOut);
  // Undoes what Watch takes off, so the time never runs out in this mode.
  if (alternate) outTime = kAlternateOutSeconds;
  if (!staysOut && !alternate) {
    // Held here means that it already rests. Any other state means that it was out and has just
    // run out of time in water.
    if (npc->state != NpcState::Held) {
      Log::Error("{} has lost the player and sinks", npc->name());
      routine = StartCoroutine(SinkRoutine());
      return;
    }
    StayUnder();
  }
  if (watching) Watch();
}

void NpcWaterRoutine::OnDisable() {
  // Hiding ends the routine, whose handle would otherwise keep the lurker waiting for ever.
  if (gameObject().activeInHierarchy()) return;
  routine = {};
  Hide(emergeVisual, lungeVisual, sinkVisual, lungeMarker);
}

CharacterSkin& NpcWaterRoutine::skin() const { return *npc->skin; }

bool NpcWaterRoutine::StaysOut() const {
  const bool hasTime = outTime > 0.0f;
  const bool onLand = npc->motor->skin->groundCode != CharacterSkin::kWaterCode;
  Log::Error("{} has time left: {}, is on land: {}", npc->name(), hasTime, onLand);
  // Either is enough: with outTime at 0 a lurker on land stays out until it stands in water again.
  return hasTime || onLand;
}

void NpcWaterRoutine::SyncFrozenPose() {
  // PatrolNpc::Freeze shows the frozen pose whenever the character is busy, which would give away
  // a lurker under water.
  npc->motor->skin->frozenPose->SetEnabled(StaysOut());
  Hide(waterMarker);
}

void NpcWaterRoutine::HoldStill() {
  npc->state = NpcState::Held;
  // A held patrol is no longer steered, so nothing else here would clear the input it walked with.
  npc->motor->input = Vector2::zero;
}

void NpcWaterRoutine::Perform(const Ref<Component>& visual) {
  // Hiding comes first because BreakSurface passes emergeVisual itself, which must end up shown.
  Hide(skin().walk, skin().run, emergeVisual);
  Show(visual);
}

void NpcWaterRoutine::Submerge() {
  skin().HidePoses();
  if (!alternate) {
    HoldStill();
    Show(submergedVisual);
  }
  attackCooldown = kFirstLungeSeconds;
  Hide(lungeMarker);
}

void NpcWaterRoutine::StayUnder() {
  // Repeated on each resting frame, since PatrolNpc::Thaw shows the walk pose after a freeze even
  // when the character is held.
  Hide(skin().idle, skin().walk, skin().run, skin().extraPoseB);
  Show(submergedVisual);
}

void NpcWaterRoutine::Watch() {
  if (routine) return;
  // PatrolNpc::Pursue heads for targetPoint when it sees nobody, so the chase follows the player
  // out of sight too.
  npc->targetPoint = Player::Instance->transform().position();
  outTime -= Time::deltaTime();
  // Each sighting refills the time, so the lurker may sink only after 7 seconds without one.
  if (npc->CanSeePlayer()) outTime = kOutSeconds;
  if (Vector3::Distance(transform().position(), npc->targetPoint) < attackRange) TryLunge();
}

void NpcWaterRoutine::TryLunge() {
  // Turned before the cooldown test, so the marker is aimed when a lunge begins. It then keeps
  // that direction, since Update waits for the routine.
  lungeMarker->transform().SetRotation(npc->motor->facing->transform().rotation());
  if (attackCooldown > 0.0f) {
    attackCooldown -= Time::deltaTime();
    return;
  }
  Lunge();
  // This runs down only after the lunge routine has ended, so strikes lie more than 2 seconds
  // apart.
  attackCooldown = kBetweenLungesSeconds;
}

void NpcWaterRoutine::Lunge() {
  HoldStill();
  Perform(lungeVisual);
  Hide(waterMarker);
  // Reset before the routine starts, so that only a call to EnableExtraPose during this lunge
  // counts.
  showExtraPose = false;
  routine = StartCoroutine(LungeRoutine());
}

void NpcWaterRoutine::StartEmerge() {
  if (routine) return;
  Log::Error("{} is about to rise", npc->name());
  routine = StartCoroutine(EmergeRoutine());
}

void NpcWaterRoutine::SwitchToAlternate() {
  Log::Info("{} changes its look", npc->name());
  submergedVisual = altSubmergedVisual;
  emergeVisual = altEmergeVisual;
  lungeVisual = altLungeVisual;
  sinkVisual = altSinkVisual;
  outTime = kAlternateOutSeconds;
  alternate = true;
  // Handlers find alternate set and the visuals swapped, but the old skin still in place.
  onAlternate.Invoke();

  Hide(npc->skin);
  npc->skin = alternateSkin;
  // PatrolNpc::Steer flips bodyRenderer, which must therefore belong to the new skin. The skin
  // needs a current pose by now.
  npc->bodyRenderer = alternateSkin->currentPose->renderer;
  Show(alternateSkin);
  StartEmerge();
}

Routine NpcWaterRoutine::EmergeRoutine() {
  Hide(waterMarker);
  if (!alternate) co_await AwaitClockMark();
  co_await BreakSurface();

  // This sets the Chase state, which lets PatrolNpc steer again while the emerge visual lingers
  // for a quarter of a second.
  npc->SetChasing(true);
  co_await WaitForSeconds{kShakeOffSeconds};
  Hide(emergeVisual);
  watching = true;
  routine = {};
}

Routine NpcWaterRoutine::AwaitClockMark() {
  const float sinceMark = Mathf::Repeat(LevelRun::Instance->elapsed, kClockMarkSeconds);
  // At 23 seconds elapsed the remainder is 3 and the wait 7. Exactly on a mark, at 20, the wait is
  // a full 10.
  co_await WaitForSeconds{kClockMarkSeconds - sinceMark};
}

Routine NpcWaterRoutine::BreakSurface() {
  // Without time in hand, the first Update after the rise would find a chaser in water and sink it
  // again.
  outTime = alternate ? kAlternateRiseOutSeconds : kOutSeconds;
  Perform(emergeVisual);
  Hide(waterMarker, submergedVisual);
  co_await WaitForSeconds{kRiseSeconds};
}

Routine NpcWaterRoutine::SinkRoutine() {
  co_await WaitForSeconds{kLingerSeconds};
  HoldStill();
  // A busy character shows its frozen pose, which HidePoses would take away.
  if (!npc->IsBusy()) npc->motor->skin->HidePoses();
  Perform(sinkVisual);
  co_await WaitForSeconds{kSinkSeconds};

  watching = false;
  // Written directly, so that sinking does not fire onCalmed.
  npc->alerted = false;
  Submerge();
  Show(waterMarker);
  // Hidden only after Submerge has shown the submerged visual, so that one takes over from the
  // other.
  Hide(sinkVisual);
  routine = {};
}

Routine NpcWaterRoutine::LungeRoutine() {
  co_await WaitForSeconds{kWindUpSeconds};
  co_await Strike();
  // Tested after the strike, so a call to EnableExtraPose while the marker is out still counts.
  // The lurker then stays held for 2 more seconds.
  if (showExtraPose) co_await Gloat();

  Hide(skin().extraPoseB);
  npc->state = NpcState::Chase;
  // A busy one keeps its frozen pose, and PatrolNpc::Thaw brings back a walking pose later.
  if (!npc->IsBusy()) Show(skin().run);
  routine = {};
}

Routine NpcWaterRoutine::Strike() {
  Show(lungeMarker);
  co_await WaitForSeconds{kStrikeSeconds};
  Hide(lungeVisual, lungeMarker);
}

Routine NpcWaterRoutine::Gloat() {
  Show(skin().extraPoseB);
  co_await WaitForSeconds{kGloatSeconds};
}

}  // namespace hedgelight
