/*
 * Plays one clip at a time through a single audio source. The other play methods choose a clip and
 * hand it to PlayClip, which remembers the one it replaced for RestorePrevious.
 */
#include "core/audio/music_player.h"

#include <utility>

#include "engine/scene/type_info.h"

namespace hedgelight {

void MusicTrack::Describe(TypeInfo<MusicTrack>& type) {
  type.Field("unlocked", &MusicTrack::unlocked)
      .Required("clip", &MusicTrack::clip)
      .Field("categoryKey", &MusicTrack::categoryKey)
      .Field("levelKey", &MusicTrack::levelKey);
}

void MusicPlayer::Describe(TypeInfo<MusicPlayer>& type) {
  type.Required("audioSource", &MusicPlayer::audioSource)
      .Field("defaultClip", &MusicPlayer::defaultClip)
      .Field("tracks", &MusicPlayer::tracks)
      .Hook("PlayClip", &MusicPlayer::PlayClip)
      .Hook("PlayDefault", &MusicPlayer::PlayDefault)
      .Hook("PlayTrack", &MusicPlayer::PlayTrack)
      .Hook("PlayTrackByName", &MusicPlayer::PlayTrackByName)
      .Hook("RestorePrevious", &MusicPlayer::RestorePrevious)
      .Hook("Stop", &MusicPlayer::Stop);
}

void MusicPlayer::PlayClip(Asset<AudioClip> clip) {
  audioSource->Stop();
  // Playing the same clip twice makes it its own predecessor, and the earlier one is forgotten.
  previousClip_ = std::exchange(audioSource->clip, std::move(clip));
  audioSource->Play();
}

void MusicPlayer::PlayDefault() { PlayClip(defaultClip); }

void MusicPlayer::PlayTrack(int index) {
  if (audioSource) PlayClip(At(tracks, index).clip);
}

void MusicPlayer::PlayTrackByName(std::string_view clipName) {
  for (const MusicTrack& track : tracks) {
    if (track.clip->name() == clipName) return PlayClip(track.clip);
  }
}

void MusicPlayer::RestorePrevious() {
  if (!previousClip_) return;
  PlayClip(previousClip_);
  // PlayClip has just stored the replaced clip here. If B replaced A, restoring plays A and would
  // leave B to go back to; clearing it makes a second restore do nothing.
  previousClip_ = nullptr;
}

void MusicPlayer::Stop() { audioSource->Stop(); }

void MusicPlayer::Start() {
  if (defaultClip) PlayDefault();
}

}  // namespace hedgelight
