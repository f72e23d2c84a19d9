/*
 * Looks through the registered characters at each update and switches the music between its calm
 * and alert clips, muting it while the game is paused.
 */
#include "gameplay/sound/music_variant_player.h"

#include <algorithm>

#include "core/game_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/type_info.h"
#include "gameplay/npc/npc.h"

namespace hedgelight {

void MusicVariantPlayer::Describe(TypeInfo<MusicVariantPlayer>& type) {
  type.Required("musicSource", &MusicVariantPlayer::musicSource)
      .Field("calmClip", &MusicVariantPlayer::calmClip)
      .Field("alertClip", &MusicVariantPlayer::alertClip);
}

void MusicVariantPlayer::Update() {
  musicSource->mute = GameManager::Instance->paused;
  anyAlerted = std::ranges::any_of(Npc::Registry, [](const Ref<Npc>& npc) { return npc->alerted; });

  const Asset<AudioClip>& wanted = anyAlerted ? alertClip : calmClip;
  // Without this check the tune would start again at every frame.
  if (musicSource->clip == wanted) return;
  musicSource->clip = wanted;
  musicSource->Play();
}

}  // namespace hedgelight
