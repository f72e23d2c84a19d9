/*
 * Decides on each frame where a patrol belongs and writes it into the patrol's waypoints and
 * targetPoint. PatrolNpc reads both in its own Update and does the walking.
 */
#include "gameplay/npc/patrol_centre_selector.h"

#include "engine/host/log.h"
#include "engine/scene/type_info.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/characters/character_skin.h"
#include "gameplay/npc/patrol_npc.h"
#include "gameplay/player/player.h"

namespace hedgelight {

void PatrolCentreSelector::Describe(TypeInfo<PatrolCentreSelector>& type) {
  type.Required("npc", &PatrolCentreSelector::npc)
      .Field("centreOverride", &PatrolCentreSelector::centreOverride)
      .Field("hold", &PatrolCentreSelector::hold)
      .Hook("SetCentreOverride", &PatrolCentreSelector::SetCentreOverride)
      .Hook("SetHold", &PatrolCentreSelector::SetHold);
}

void PatrolCentreSelector::Update() {
  if (hold) {
    // Written again on each frame, since calls such as SetChasing may have changed the state.
    npc->state = NpcState::Held;
    return;
  }
  npc->waypoints = ChooseCentre();
  // When a chase loses sight of the player, Pursue heads for targetPoint, so the patrol runs back
  // to its centre.
  npc->targetPoint = npc->waypoints->position();
}

Ref<Transform> PatrolCentreSelector::ChooseCentre() {
  if (centreOverride) return centreOverride;
  // Testing static mode first spares the path search.
  if (!Npc::StaticMode && CanReachPlayer()) return Player::Instance->transform();
  return transform().parent()->parent();
}

bool PatrolCentreSelector::CanReachPlayer() {
  npc->motor->CalculatePath(Player::Instance->transform().position(), wayToPlayer_);
  // A path that stops short of the player counts as no way.
  if (wayToPlayer_.status == NavMeshPathStatus::Complete) return true;
  Log::Error("{} has no way to the player", npc->motor->name());
  return false;
}

void PatrolCentreSelector::SetCentreOverride(Ref<Transform> centre) {
  Log::Warning("{} now patrols around {}", name(), centre ? centre->name() : "no fixed centre");
  // A null centre hands the choice back to ChooseCentre.
  centreOverride = centre;
  npc->state = NpcState::Patrol;
}

void PatrolCentreSelector::SetHold(bool held) {
  // A held patrol returns from its Update before Steer, so standStill is needed to make UpdateBusy
  // zero its speed.
  hold = npc->standStill = held;
  npc->skin->HidePoses();
  npc->state = held ? NpcState::Held : NpcState::Patrol;
}

}  // namespace hedgelight
