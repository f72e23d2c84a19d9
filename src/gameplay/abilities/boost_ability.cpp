/*
 * Multiplies the player's walking and running speeds while the charge drains, and restores them
 * when it runs out. Start must save the speeds before the first boost, since every scaling works
 * from that copy.
 */
#include "gameplay/abilities/boost_ability.h"

#include "core/game_manager.h"
#include "engine/host/log.h"
#include "engine/scene/type_info.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/player/player.h"

namespace hedgelight {

void BoostAbility::Describe(TypeInfo<BoostAbility>& type) {
  type.Base<ChargeAbility>()
      .Field("player", &BoostAbility::player)
      .Required("visual", &BoostAbility::visual);
}

void BoostAbility::Start() {
  ChargeAbility::Start();
  savedSpeeds = {player->walkSpeed, player->runSpeed};
}

void BoostAbility::Update() {
  ChargeAbility::Update();
  visual->transform().SetLocalRotation(player->motor->facing->transform().localRotation());
  // Read after the base update, which may just have ended the boost.
  if (active) player->running = true;
  visual->SetActive(active && GameManager::IsGameplayActive());
}

void BoostAbility::Activate() {
  Log::Info("The boost begins");
  ScaleSpeeds(settings().value);
}

void BoostAbility::OnDepleted() {
  ChargeAbility::OnDepleted();
  ScaleSpeeds(1.0f);
}

// Factors never pile up: a saved speed of 3 becomes 6 at factor 2, and 3 again at factor 1.
void BoostAbility::ScaleSpeeds(float factor) {
  player->walkSpeed = savedSpeeds.x * factor;
  player->runSpeed = savedSpeeds.y * factor;
}

}  // namespace hedgelight
