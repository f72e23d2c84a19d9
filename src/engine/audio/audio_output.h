#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/sound_decoder.h"
#include "engine/audio/voice.h"

namespace hedgelight {

/// The sound device, as a fixed set of channels that each play one clip. Short clips are decoded
/// when first heard and kept; long ones are streamed. Only one output may exist at a time.
class AudioOutput {
 public:
  /// Empty when the machine has no sound device.
  static std::unique_ptr<AudioOutput> OpenDevice();
  /// An output that mixes in mono, at `rate` samples a second, whenever `Capture` asks it to.
  static std::unique_ptr<AudioOutput> OpenLoopback(int rate);

  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  /// The channel that now plays `clip` from `seconds` in, if one was free. It is the caller's until
  /// `Release` or `Cut`.
  std::optional<int> Start(const AudioClip& clip, double seconds, const VoiceSettings& settings);
  void Adjust(int index, const VoiceSettings& settings);
  /// Gives a channel back and lets it finish, since the device runs a little behind the game.
  void Release(int index);
  /// Gives a channel back and silences it.
  void Cut(int index);

  /// Keeps the streams fed. Call once a frame.
  void Pump();
  /// Only for a loopback output.
  void Capture(std::span<float> samples);

 private:
  static constexpr int kChannelCount = 48;
  static constexpr int kStreamBufferCount = 8;

  struct Channel {
    ALuint source = 0;
    bool taken = false;
    bool loop = false;
    std::array<ALuint, kStreamBufferCount> streamBuffers{};
    /// What `stream` reads, kept alive here in case its clip is unloaded first.
    std::shared_ptr<const std::string> file;
    /// Set while a long clip has more to queue.
    std::optional<SoundDecoder> stream;
  };

  static std::unique_ptr<AudioOutput> Open(ALCdevice* device, const ALCint* attributes);
  AudioOutput(ALCdevice* device, ALCcontext* context);

  std::optional<int> FindFreeChannel() const;
  ALuint WholeBuffer(const AudioClip& clip);
  void StartStream(Channel& channel, const AudioClip& clip, double seconds);
  void Feed(Channel& channel);
  void QueueNextBlock(Channel& channel, ALuint buffer);

  ALCdevice* device_;
  ALCcontext* context_;
  std::array<Channel, kChannelCount> channels_;
  /// Decoded short clips, by name.
  std::unordered_map<std::string, ALuint> buffers_;
  std::vector<float> block_;
};

}  // namespace hedgelight
