/*
 * Runs one voice for the source's clip and a fixed set for one-shots. Play and its companions only
 * change the state of the voices; sound starts when AudioSystem calls Advance, which works out
 * gain and pitch afresh and hands them to each voice. Changes to the fields are therefore heard on
 * the next frame. Enabling enrols the source for those calls, and disabling stops it first.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/math/mathf.h"
#include "engine/scene/type_info.h"

namespace hedgelight {
namespace {

// At 0 or below, a voice would never move on to its end.
constexpr float kLowestPitch = 0.01f;
/// The share of its range within which a source is at full volume.
constexpr float kFullVolumeShare = 0.25f;

bool IsBusy(const Voice& voice) { return static_cast<bool>(voice.clip()); }

}  // namespace

void AudioSource::Describe(TypeInfo<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip)
      .Field("loop", &AudioSource::loop)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("mute", &AudioSource::mute)
      .Field("group", &AudioSource::group)
      .Field("range", &AudioSource::range)
      .Hook("Play", &AudioSource::Play)
      .Hook("PlayOneShot", &AudioSource::PlayOneShot)
      .Hook("Stop", &AudioSource::Stop)
      .Hook("Pause", &AudioSource::Pause)
      .Hook("UnPause", &AudioSource::UnPause);
}

void AudioSource::Play() {
  if (!CanPlay()) return;
  paused_ = false;
  voice_.Start(clip);
}

void AudioSource::PlayOneShot(Asset<AudioClip> shot) {
  if (!shot || !CanPlay()) return;
  // Takes an idle voice if there is one. A paused source stays paused, so the shot waits for
  // UnPause.
  auto voice = std::ranges::find_if_not(oneShots_, IsBusy);
  if (voice == oneShots_.end()) voice = std::ranges::max_element(oneShots_, {}, &Voice::position);
  voice->Start(std::move(shot));
}

void AudioSource::Stop() {
  paused_ = false;
  voice_.Stop();
  for (Voice& shot : oneShots_) shot.Stop();
}

void AudioSource::Pause() {
  // An idle source isn't marked as paused, so a one-shot asked for later isn't held back.
  if (!isPlaying()) return;
  paused_ = true;
  voice_.Silence();
  for (Voice& shot : oneShots_) shot.Silence();
}

bool AudioSource::isPlaying() const {
  return !paused_ && (IsOnClip() || std::ranges::any_of(oneShots_, IsBusy));
}

float AudioSource::time() const {
  return IsOnClip() ? static_cast<float>(voice_.position()) : 0.0f;
}

void AudioSource::OnEnable() {
  AudioSystem::Get().Add(*this);
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
  // Voices must give back their channels now, as no Advance will reach them after Remove.
  Stop();
  AudioSystem::Get().Remove(*this);
}

// Not `isActiveAndEnabled`: a component that is enabled just ahead of this one may already play.
bool AudioSource::CanPlay() const { return enabled() && gameObject().activeInHierarchy(); }

// The first test matters when both are empty: they would match, and an idle source would seem to
// play.
bool AudioSource::IsOnClip() const { return clip && voice_.clip() == clip; }

void AudioSource::Advance(float seconds) {
  // Catches a clip that was replaced or cleared since the last frame, even while paused.
  if (!IsOnClip()) voice_.Stop();
  if (!isPlaying()) return;

  VoiceSettings settings{.gain = Gain(), .pitch = std::max(kLowestPitch, pitch)};
  // Goes ahead of the next line so that `loop` is still false and one-shots end.
  for (Voice& shot : oneShots_) shot.Advance(seconds, settings);
  settings.loop = loop;
  voice_.Advance(seconds, settings);
}

float AudioSource::Gain() const {
  return mute ? 0.0f : Mathf::Clamp01(volume) * AudioMixer::Gain(group) * DistanceGain();
}

float AudioSource::DistanceGain() const {
  const AudioListener* listener = AudioSystem::Get().listener();
  if (range <= 0.0f || !listener) return 1.0f;
  const Vector3 offset = transform().position() - listener->transform().position();
  // Height is left out. With a range of 20, the gain is 1 at a distance of 5, 0.5 at 12.5 and 0 at
  // 20.
  return Mathf::InverseLerp(range, kFullVolumeShare * range, std::hypot(offset.x, offset.z));
}

}  // namespace hedgelight
