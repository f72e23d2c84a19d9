/*
 * Steps the enabled players in turn, each by its own choice of scaled or unscaled time. A player's
 * slot_ must equal its index in players_, since Remove relies on it.
 */
#include "engine/animation/clip_player.h"

#include "engine/host/time.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void ClipPlayer::Describe(TypeInfo<ClipPlayer>& type) {
  type.Field("unscaledTime", &ClipPlayer::unscaledTime);
}

void ClipPlayer::OnEnable() { ClipPlayers::Get().Add(*this); }

void ClipPlayer::OnDisable() { ClipPlayers::Get().Remove(*this); }

void ClipPlayers::Add(ClipPlayer& player) {
  player.slot_ = players_.size();
  players_.push_back(&player);
}

// Leaves a null instead of erasing, so that a player leaving during Advance does not shift those
// still to come.
void ClipPlayers::Remove(const ClipPlayer& player) { players_[player.slot_] = nullptr; }

void ClipPlayers::Advance() {
  for (size_t i = 0, count = players_.size(); i < count; ++i) {
    ClipPlayer* player = players_[i];
    if (!player) continue;
    const float seconds = player->unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Guarded(player, [=] { player->Advance(seconds); });
  }
  CloseGaps();
}

void ClipPlayers::CloseGaps() {
  if (std::erase(players_, nullptr) == 0) return;
  // Erasing moved later players down, so the slots are written again.
  for (size_t i = 0; i < players_.size(); ++i) players_[i]->slot_ = i;
}

}  // namespace hedgelight
