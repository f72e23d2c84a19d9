/*
 * Counts a clip's position in frame time and treats the output channel as optional. Each Advance
 * first sounds the voice from where it stands, then moves it on.
 */
#include "engine/audio/voice.h"

#include <cmath>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_system.h"

namespace hedgelight {

void Voice::Start(Asset<AudioClip> clip) {
  Silence();
  clip_ = std::move(clip);
  position_ = 0.0;
}

void Voice::Stop() { Start(nullptr); }

void Voice::Silence() {
  if (channel_) AudioSystem::Get().output()->Cut(*channel_);
  channel_.reset();
}

void Voice::Advance(float seconds, const VoiceSettings& settings) {
  if (!clip_) return;
  Sound(settings);
  position_ += seconds * settings.pitch;
  if (position_ < clip_->length()) return;
  if (!settings.loop) return Finish();
  // Keeps the overshoot: 2.1 in a clip of 2 seconds becomes 0.1.
  position_ = std::fmod(position_, clip_->length());
}

void Voice::Sound(const VoiceSettings& settings) {
  AudioOutput* output = AudioSystem::Get().output();
  if (!output || settings.gain <= 0.0f) return Silence();
  if (channel_) return output->Adjust(*channel_, settings);
  // Stays empty if no channel is free, so the next frame tries again from the position reached.
  channel_ = output->Start(*clip_, position_, settings);
}

void Voice::Finish() {
  if (channel_) AudioSystem::Get().output()->Release(*channel_);
  // Forgotten before Stop, which would otherwise cut off the tail that Release lets play out.
  channel_.reset();
  Stop();
}

}  // namespace hedgelight
