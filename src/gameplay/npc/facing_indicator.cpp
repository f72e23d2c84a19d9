/*
 * Stops an Npc while the player looks toward it, shows an indicator while the player looks away,
 * and fires an event when the player comes near. A busy Npc cuts Update short, which leaves
 * standStill and near as they were.
 */
#include "gameplay/npc/facing_indicator.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/type_info.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/npc/npc.h"
#include "gameplay/player/player.h"

namespace hedgelight {
namespace {

constexpr float kNearDistance = 10.0f;

}  // namespace

void FacingIndicator::Describe(TypeInfo<FacingIndicator>& type) {
  type.Field("npc", &FacingIndicator::npc)
      .Field("indicator", &FacingIndicator::indicator)
      .Field("near", &FacingIndicator::near)
      .Field("onNear", &FacingIndicator::onNear);
}

void FacingIndicator::Update() {
  if (npc && npc->enabled() && npc->IsBusy()) {
    if (indicator) indicator->SetActive(false);
    npc->motor->speed = 0.0f;
    return;
  }
  const bool watched = IsWatched();
  if (npc) npc->standStill = watched;
  if (indicator) indicator->SetActive(!watched);
  if (!Npc::StaticMode) NoticeApproach();
}

bool FacingIndicator::IsWatched() const {
  const Player& player = *Player::Instance;
  const bool facesLeft = player.motor->CurrentRenderer()->flipX;
  const bool standsToTheLeft = player.transform().position().x < transform().position().x;
  // Watched means looked toward: with the player at x 3, this object at x 5 and an unflipped
  // sprite, false != true gives true.
  return facesLeft != standsToTheLeft;
}

void FacingIndicator::NoticeApproach() {
  const Vector3 gap = Player::Instance->transform().position() - transform().position();
  const bool isNear = gap.sqrMagnitude() < kNearDistance * kNearDistance;
  // Here near still holds the last answer, so staying in range fires nothing more. A gap of
  // exactly 10 counts as outside.
  if (isNear && !near) onNear.Invoke();
  near = isNear;
}

}  // namespace hedgelight
