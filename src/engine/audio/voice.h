#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"

namespace hedgelight {

struct VoiceSettings {
  float gain = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
};

/// One playing of a clip. It keeps its own time by the game's frames, and borrows a channel of the
/// sound device only while it can be heard. It must be stopped before it is destroyed.
class Voice {
 public:
  /// Empty when idle.
  const Asset<AudioClip>& clip() const { return clip_; }
  /// Seconds into the clip.
  double position() const { return position_; }

  void Start(Asset<AudioClip> clip);
  void Stop();
  /// Goes quiet until it is advanced again, and keeps its place.
  void Silence();
  /// Plays on through so many real seconds.
  void Advance(float seconds, const VoiceSettings& settings);

 private:
  void Sound(const VoiceSettings& settings);
  void Finish();

  Asset<AudioClip> clip_;
  double position_ = 0.0;
  std::optional<int> channel_;
};

}  // namespace hedgelight
