#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/host/service.h"

namespace hedgelight {

class AudioListener;
class AudioOutput;
class AudioSource;

/// Moves every enabled source on once a frame, and owns the sound device if there is one. Without a
/// device the game sees no difference.
class AudioSystem : public Service<AudioSystem> {
 public:
  /// Opens the machine's sound device, unless the engine is headless.
  AudioSystem();
  ~AudioSystem();

  void Advance(float realSeconds);

  /// From now on mixes into memory, in mono at `rate` samples a second, in place of any device.
  /// Call it before anything plays.
  void StartCapture(int rate);
  /// Mixes the next samples, after `StartCapture`.
  void Capture(std::span<float> samples);

  void Add(AudioSource& source) { sources_.push_back(&source); }
  void Remove(AudioSource& source) { std::erase(sources_, &source); }
  void Add(AudioListener& listener) { listeners_.push_back(&listener); }
  void Remove(AudioListener& listener) { std::erase(listeners_, &listener); }

  /// Each is null when there is none.
  const AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.back(); }
  AudioOutput* output() const { return output_.get(); }

  float& decibels(MixerGroup group) { return decibels_[static_cast<std::size_t>(group)]; }

 private:
  std::unique_ptr<AudioOutput> output_;
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;
  std::array<float, 2> decibels_{};
};

}  // namespace hedgelight
