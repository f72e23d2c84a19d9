/*
 * Polls the game manager's pause flag and writes the group's alpha to match, on enabling and then
 * on every update.
 */
#include "core/events/hidden_while_paused.h"

#include "core/game_manager.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/canvas_group.h"

namespace hedgelight {

void HiddenWhilePaused::Describe(TypeInfo<HiddenWhilePaused>& type) {
  type.Required("group", &HiddenWhilePaused::group);
}

void HiddenWhilePaused::Update() {
  // With no manager the game counts as not paused, so the group shows.
  const bool paused = GameManager::Instance && GameManager::Instance->paused;
  group->alpha = paused ? 0.0f : 1.0f;
}

}  // namespace hedgelight
