/*
 * Plays clips through OpenAL, on a sound card or into memory. Start picks a channel and either
 * attaches a fully decoded buffer or opens a stream whose blocks Pump refills as they are played.
 * A channel that is given back may still be sounding, and Pump goes on feeding its stream until
 * that ends or is dropped. The AL calls all work on the current context, which the constructor
 * sets and the destructor clears.
 */
#include "engine/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/host/operating_system.h"

namespace hedgelight {
namespace {

/// Decoding more than this at once would be felt as a hitch.
constexpr float kLongestUnstreamedSeconds = 4.0f;
/// With all its buffers queued, a stream outlasts a stall of a second or so.
constexpr std::size_t kStreamBlockSamples = 4096;

ALint SourceValue(ALuint source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

bool IsSounding(ALuint source) { return SourceValue(source, AL_SOURCE_STATE) == AL_PLAYING; }

// SoundDecoder accepts one or two channels and nothing else, so whatever isn't mono is stereo.
void Upload(ALuint buffer, const SoundDecoder& decoder, std::span<const float> samples) {
  const ALenum format = decoder.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
  alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
               decoder.rate());
}

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
  // The drivers complain at length about every sound card that they fail to find.
  ALCdevice* device = nullptr;
  OperatingSystem::RunQuietly([&] { device = alcOpenDevice(nullptr); });

  // Nothing is placed in space, so head-related filtering would only colour the sound.
  const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
  return Open(device, attributes);
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback(int rate) {
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_MONO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               rate,
                               0};
  return Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

// Takes over `device`, which may be null, and closes it if no context can be made.
std::unique_ptr<AudioOutput> AudioOutput::Open(ALCdevice* device, const ALCint* attributes) {
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<AudioOutput>(new AudioOutput(device, context));
}

AudioOutput::AudioOutput(ALCdevice* device, ALCcontext* context)
    : device_(device), context_(context), block_(kStreamBlockSamples) {
  // Must come before the sources and buffers are made, since they belong to the current context.
  alcMakeContextCurrent(context_);
  for (Channel& channel : channels_) {
    alGenSources(1, &channel.source);
    alGenBuffers(kStreamBufferCount, channel.streamBuffers.data());
  }
}

AudioOutput::~AudioOutput() {
  // Sources go before buffers, because OpenAL won't delete a buffer that a source still holds. The
  // short clips' buffers wait for the whole loop, as any channel may be holding one.
  for (Channel& channel : channels_) {
    alDeleteSources(1, &channel.source);
    alDeleteBuffers(kStreamBufferCount, channel.streamBuffers.data());
  }
  for (const auto& [name, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  // A context can't be destroyed while it is current, nor a device closed while it has a context.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

std::optional<int> AudioOutput::Start(const AudioClip& clip, double seconds,
                                      const VoiceSettings& settings) {
  const std::optional<int> index = FindFreeChannel();
  if (!index) return std::nullopt;

  Channel& channel = channels_[*index];
  channel.taken = true;
  // Set before the stream starts, since QueueNextBlock already consults it while filling the first
  // buffers.
  channel.loop = settings.loop;
  // A channel that was still finishing may have a stream left, which Pump would go on queuing
  // behind the new clip.
  channel.stream.reset();
  alSourceStop(channel.source);
  // Empties the queue and clears the source's type, so a channel can switch between whole buffers
  // and streams. OpenAL allows this only once the source has stopped.
  alSourcei(channel.source, AL_BUFFER, AL_NONE);
  if (clip.length() > kLongestUnstreamedSeconds) {
    StartStream(channel, clip, seconds);
  } else {
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(WholeBuffer(clip)));
    alSourcef(channel.source, AL_SEC_OFFSET, static_cast<float>(seconds));
  }
  // Has to follow the attaching of the buffer, because Adjust reads the source's type to decide
  // who does the looping.
  Adjust(*index, settings);
  alSourcePlay(channel.source);
  return index;
}

void AudioOutput::Adjust(int index, const VoiceSettings& settings) {
  Channel& channel = channels_[index];
  channel.loop = settings.loop;
  // A stream loops by seeking. Looping its source would repeat only what is queued.
  const bool whole = SourceValue(channel.source, AL_SOURCE_TYPE) == AL_STATIC;
  alSourcei(channel.source, AL_LOOPING, whole && settings.loop);
  alSourcef(channel.source, AL_GAIN, settings.gain);
  alSourcef(channel.source, AL_PITCH, settings.pitch);
}

// With both kinds of looping off, a whole buffer stops at its end and a stream runs out instead of
// seeking back.
void AudioOutput::Release(int index) {
  Channel& channel = channels_[index];
  channel.taken = false;
  channel.loop = false;
  alSourcei(channel.source, AL_LOOPING, AL_FALSE);
}

void AudioOutput::Cut(int index) {
  // The source plays out what it holds, unheard, so FindFreeChannel may count it as sounding for a
  // while yet.
  Release(index);
  channels_[index].stream.reset();
  // A change of gain is smoothed, where stopping the source would click.
  alSourcef(channels_[index].source, AL_GAIN, 0.0f);
}

void AudioOutput::Pump() {
  for (Channel& channel : channels_) {
    if (channel.stream) Feed(channel);
  }
}

void AudioOutput::Capture(std::span<float> samples) {
  // The call counts in frames, which equal samples here because OpenLoopback asks for a single
  // channel.
  alcRenderSamplesSOFT(device_, samples.data(), static_cast<ALCsizei>(samples.size()));
}

// Prefers a channel that has gone quiet. Failing that it gives one that was handed back but still
// sounds, whose tail is then lost; it is empty only when all are taken.
std::optional<int> AudioOutput::FindFreeChannel() const {
  std::optional<int> stillFinishing;
  for (int i = 0; i < kChannelCount; ++i) {
    if (channels_[i].taken) continue;
    if (!IsSounding(channels_[i].source)) return i;
    stillFinishing = i;
  }
  return stillFinishing;
}

ALuint AudioOutput::WholeBuffer(const AudioClip& clip) {
  // A new name gets a zero entry, which is AL_NONE, so the clip is decoded once. If decoding
  // throws, the entry stays zero and the next call tries again.
  ALuint& buffer = buffers_[clip.name()];
  if (buffer == AL_NONE) {
    SoundDecoder decoder(*clip.file());
    std::vector<float> samples(static_cast<std::size_t>(decoder.frameCount() * decoder.channels()));
    // Drops the tail that was never filled if the decoder gave fewer samples than the header
    // promised.
    samples.resize(decoder.Read(samples));
    alGenBuffers(1, &buffer);
    Upload(buffer, decoder, samples);
  }
  return buffer;
}

void AudioOutput::StartStream(Channel& channel, const AudioClip& clip, double seconds) {
  channel.file = clip.file();
  // Built in place, since a decoder hands its own address to libsndfile and can't be moved.
  SoundDecoder& stream = channel.stream.emplace(*channel.file);
  // Seeking counts in frames: 2.5 seconds at 44100 is frame 110250.
  if (seconds > 0) stream.Seek(static_cast<std::int64_t>(seconds * stream.rate()));
  for (ALuint buffer : channel.streamBuffers) QueueNextBlock(channel, buffer);
}

void AudioOutput::Feed(Channel& channel) {
  // Asked first: a source that runs dry later on still has played buffers in its queue, and
  // starting it would repeat them.
  const bool starved = !IsSounding(channel.source);
  for (ALint played = SourceValue(channel.source, AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint buffer = AL_NONE;
    alSourceUnqueueBuffers(channel.source, 1, &buffer);
    QueueNextBlock(channel, buffer);
  }
  // A stopped source counts its whole queue as played, so the loop has replaced everything and
  // only new blocks are left to play.
  if (starved) alSourcePlay(channel.source);
}

void AudioOutput::QueueNextBlock(Channel& channel, ALuint buffer) {
  // An earlier call in the same round may have reached the end and dropped the stream; the
  // remaining buffers then stay out of the queue.
  if (!channel.stream) return;
  std::size_t count = channel.stream->Read(block_);
  // The last block before the seam may be short. The start of the sound goes into the next buffer,
  // so nothing is padded with silence.
  if (count == 0 && channel.loop) {
    channel.stream->Seek(0);
    count = channel.stream->Read(block_);
  }
  // Ends the feeding only. Blocks already queued still play.
  if (count == 0) return channel.stream.reset();

  Upload(buffer, *channel.stream, std::span(block_).first(count));
  alSourceQueueBuffers(channel.source, 1, &buffer);
}

}  // namespace hedgelight
