#pragma once

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/voice.h"
#include "engine/scene/component.h"

namespace hedgelight {

/// Plays its clip, and one-shots over it. Sound runs in real time, so pausing the game does not
/// hold it. A source that is disabled or hidden stops, and ignores requests to play.
class AudioSource : public Component {
 public:
  Asset<AudioClip> clip;  ///< Replacing it stops the one that was playing.
  bool loop = false;
  bool playOnEnable = false;
  float volume = 1.0f;  ///< 0 to 1.
  float pitch = 1.0f;   ///< Also the speed: 2 is an octave up and over in half the time.
  bool mute = false;    ///< Plays on unheard.
  MixerGroup group = MixerGroup::Effects;
  /// How far from the listener, along the ground, it has faded to nothing. 0 is heard everywhere.
  float range = 0.0f;

  /// Starts `clip` from its beginning.
  void Play();
  /// Plays a clip once, with this source's settings and without disturbing what else it plays.
  void PlayOneShot(Asset<AudioClip> shot);
  /// Ends one-shots too.
  void Stop();
  void Pause();
  void UnPause() { paused_ = false; }

  /// True while its clip or a one-shot is under way and not paused.
  bool isPlaying() const;
  /// Seconds into `clip`; 0 once it has stopped or ended.
  float time() const;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeInfo<AudioSource>& type);

 private:
  friend class AudioSystem;

  /// One more than this takes the place of the one that has played longest.
  static constexpr int kMostOneShots = 8;

  bool CanPlay() const;
  bool IsOnClip() const;
  void Advance(float seconds);
  float Gain() const;
  float DistanceGain() const;

  Voice voice_;
  std::array<Voice, kMostOneShots> oneShots_;
  bool paused_ = false;
};

}  // namespace hedgelight
