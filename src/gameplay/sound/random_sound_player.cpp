/*
 * Picks a clip at random for each call and plays it as a one-shot, which overlaps the sound before
 * it unless `stopFirst` is set.
 */
#include "gameplay/sound/random_sound_player.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/random_pick.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void RandomSoundPlayer::Describe(TypeInfo<RandomSoundPlayer>& type) {
  type.Required("soundSource", &RandomSoundPlayer::soundSource)
      .Required("clips", &RandomSoundPlayer::clips)
      .Hook("Play", &RandomSoundPlayer::Play);
}

void RandomSoundPlayer::Play(bool stopFirst) {
  if (stopFirst) soundSource->Stop();
  soundSource->PlayOneShot(PickAtRandom(clips));
}

}  // namespace hedgelight
