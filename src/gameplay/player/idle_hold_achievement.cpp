/*
 * Unlocks an achievement once the player, in active play and wearing the first listed skin, has
 * been idle for more than ten seconds.
 */
#include "gameplay/player/idle_hold_achievement.h"

#include "core/achievements/achievement_manager.h"
#include "core/game_manager.h"
#include "engine/scene/type_info.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/player/player.h"

namespace hedgelight {
namespace {

constexpr float kDozeSeconds = 10.0f;

}  // namespace

void IdleHoldAchievement::Describe(TypeInfo<IdleHoldAchievement>& type) {
  type.Field("skinNames", &IdleHoldAchievement::skinNames);
}

void IdleHoldAchievement::Update() {
  // The emptiness test must come before front() is read below.
  if (!GameManager::IsGameplayActive() || skinNames.empty()) return;
  Player& player = *Player::Instance;
  if (player.motor->skin->displayName == skinNames.front() && player.IdleSeconds() > kDozeSeconds) {
    // Asked for again on each frame that the doze lasts.
    AchievementManager::Unlock(AchievementId::IdleWithSkin);
  }
}

}  // namespace hedgelight
