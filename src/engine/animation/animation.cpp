/*
 * Runs a single AnimationState: Play begins and samples it, Advance moves it on while it plays,
 * and reaching the end fires onFinished.
 */
#include "engine/animation/animation.h"

#include "engine/scene/type_info.h"

namespace hedgelight {

void Animation::Describe(TypeInfo<Animation>& type) {
  type.Base<ClipPlayer>()
      .Field("clip", &Animation::clip)
      .Field("playOnEnable", &Animation::playOnEnable)
      .Field("onFinished", &Animation::onFinished)
      .Property(
          "speed", [](Animation& self) { return self.state_.speed; },
          [](Animation& self, float speed) { self.state_.speed = speed; })
      .Hook("Play", &Animation::Play)
      .Hook("Stop", &Animation::Stop);
}

void Animation::Play() {
  if (!clip) return;
  playing_ = true;
  ++plays_;
  state_.Begin(clip, gameObject());
  state_.Sample();
}

void Animation::OnEnable() {
  ClipPlayer::OnEnable();
  if (playOnEnable) Play();
}

void Animation::OnDisable() {
  ClipPlayer::OnDisable();
  Stop();
}

void Animation::Advance(float seconds) {
  const unsigned play = plays_;
  // playing_ is tested first, since state_.Advance needs a clip that Begin has set.
  if (!playing_ || state_.Advance(seconds) || play != plays_) return;
  // Cleared before the event, so that a listener may call Play.
  playing_ = false;
  onFinished.Invoke();
}

}  // namespace hedgelight
