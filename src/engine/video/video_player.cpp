/*
 * Plays a film against the game's clock. `Play` builds a fresh `Playback`, which holds the clip,
 * its decoder and how long the current picture has been up. `Update` spends that time in whole
 * frames and copies only the last picture it reaches into the texture. Dropping the `Playback` is
 * all that stopping takes, so a null `playback_` means idle.
 */
#include "engine/video/video_player.h"

#include "engine/graphics/texture.h"
#include "engine/host/time.h"
#include "engine/scene/type_info.h"
#include "engine/video/video_decoder.h"
#include "engine/widgets/raw_image.h"

namespace hedgelight {

struct VideoPlayer::Playback {
  explicit Playback(Asset<VideoClip> film) : clip(std::move(film)), decoder(clip->file) {}

  Asset<VideoClip> clip;  ///< Owns what the decoder reads.
  // Declared after `clip`, so it is built once the file is there and destroyed before the file
  // goes.
  VideoDecoder decoder;
  double secondsOnFrame = 0.0;
};

VideoPlayer::VideoPlayer() : texture_(std::make_shared<Texture>()) {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(TypeInfo<VideoPlayer>& type) {
  type.Field("clip", &VideoPlayer::clip)
      .Field("target", &VideoPlayer::target)
      .Field("loop", &VideoPlayer::loop)
      .Field("playOnEnable", &VideoPlayer::playOnEnable)
      .Hook("Play", &VideoPlayer::Play)
      .Hook("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::Play() {
  Stop();
  // The old film has already stopped, so a refused `Play` leaves the player idle.
  if (!clip || !enabled() || !gameObject().activeInHierarchy()) return;
  if (target) target->texture = texture_;
  playback_ = std::make_unique<Playback>(clip);
  if (playback_->decoder.NextFrame()) playback_->decoder.CopyTo(*texture_);
}

void VideoPlayer::Stop() { playback_.reset(); }

void VideoPlayer::OnEnable() {
  if (playOnEnable) Play();
}

void VideoPlayer::Update() {
  if (!playback_) return;
  VideoDecoder& decoder = playback_->decoder;
  double& shownFor = playback_->secondsOnFrame;
  shownFor += Time::unscaledDeltaTime();
  // At 0.04 seconds a frame, 0.1 seconds decodes two pictures and carries 0.02 over.
  if (shownFor < decoder.frameSeconds()) return;

  // Every picture builds on the one before, so a late frame decodes all that it skips.
  for (; shownFor >= decoder.frameSeconds(); shownFor -= decoder.frameSeconds()) {
    // `ReachEnd` destroys the `Playback` that `decoder` and `shownFor` refer to, so neither may be
    // touched afterwards.
    if (!decoder.NextFrame()) return ReachEnd();
  }
  decoder.CopyTo(*texture_);
}

void VideoPlayer::ReachEnd() {
  Stop();
  // Restarting comes before the signal, so a listener that calls `Stop` or `Play` has the last
  // word.
  if (loop) Play();
  endReached.Emit();
}

}  // namespace hedgelight
