/*
 * Keeps what characters share: the registry of enabled ones, the busy countdown, alerts and group
 * events. UpdateBusy runs from Npc::Update, or first thing in PatrolNpc::Update during gameplay,
 * which then freezes or steers the character by what IsBusy says.
 */
#include "gameplay/npc/npc.h"

#include "core/game_manager.h"
#include "engine/graphics/gizmos.h"
#include "engine/host/log.h"
#include "engine/host/time.h"
#include "engine/scene/type_info.h"
#include "gameplay/characters/character_motor.h"

namespace hedgelight {

void Npc::Describe(TypeInfo<Npc>& type) {
  type.Required("motor", &Npc::motor)
      .Field("state", &Npc::state)
      .Field("onAlerted", &Npc::onAlerted)
      .Field("onCalmed", &Npc::onCalmed)
      .Field("onSummoned", &Npc::onSummoned)
      .Field("onLevelEvent", &Npc::onLevelEvent)
      .Field("busyTime", &Npc::busyTime)
      .Field("marker", &Npc::marker)
      .Required("freeIndicator", &Npc::freeIndicator)
      .Field("hideFreeIndicator", &Npc::hideFreeIndicator)
      .Field("clearBusy", &Npc::clearBusy)
      .Field("standStill", &Npc::standStill)
      .Field("group", &Npc::group)
      .Field("onGroupEvent", &Npc::onGroupEvent)
      .Hook("SetAlerted", &Npc::SetAlerted)
      .Hook("AddBusyTime", &Npc::AddBusyTime)
      .Hook("ReturnHome", &Npc::ReturnHome)
      .Hook("InvokeGroupEvent", &Npc::InvokeGroupEvent)
      .Hook("SetStaticMode", &Npc::SetStaticMode);
}

void Npc::OnDisable() {
  std::erase(Registry, this);
  // Without this the motor would keep the last direction it was given.
  if (motor) motor->input = Vector2::zero;
}

void Npc::UpdateBusy() {
  if (!GameManager::IsGameplayActive()) return;
  if (standStill) motor->speed = 0.0f;
  // Cleared before the countdown and the indicator, so that both treat the character as free in
  // this same frame.
  if (clearBusy) busyTime = 0.0f;
  if (IsBusy()) busyTime -= Time::deltaTime();
  freeIndicator->SetActive(!IsBusy() && !hideFreeIndicator);
}

void Npc::SetAlerted(bool alert) {
  // Set before the event, so handlers read the new value. The event fires even when nothing
  // changed, as when PatrolNpc::OnEnable calms a calm character.
  alerted = alert;
  (alert ? onAlerted : onCalmed).Invoke();
}

void Npc::ReturnHome() {
  motor->Teleport(*motor->transform().parent());
  // Written directly, since SetAlerted would fire onCalmed.
  alerted = false;
}

void Npc::InvokeGroupEvent(const std::string& groupName) {
  // A character that a handler disables on the way is still visited, because ForEach walks a copy.
  ForEach([&](Npc& npc) {
    if (groupName.empty() || groupName == npc.group) npc.onGroupEvent.Invoke();
  });
}

void Npc::SetStaticMode(bool isStatic) {
  // While this is set, FacingIndicator notices no approach and PatrolCentreSelector does not look
  // for a way to the player.
  StaticMode = isStatic;
  Log::Error("The characters' static mode is now {}", isStatic);
}

void Npc::OnDrawGizmos() { Gizmos::DrawWireSphere(targetPoint, 4.0f); }

}  // namespace hedgelight
