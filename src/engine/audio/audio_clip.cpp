/*
 * Keeps a sound file's bytes in shared memory and opens a decoder on them just long enough to
 * measure the sound.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/sound_decoder.h"
#include "engine/host/format.h"

namespace hedgelight {

std::shared_ptr<AudioClip> AudioClip::Load(const AssetFile& file) {
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = file.name;
  clip->file_ = std::make_shared<const std::string>(file.ReadAll());
  try {
    const SoundDecoder decoder(*clip->file_);
    // Frames, not samples, so stereo isn't counted twice: 88200 frames at 44100 are 2 seconds.
    clip->length_ = static_cast<float>(decoder.frameCount()) / static_cast<float>(decoder.rate());
  } catch (const std::runtime_error& error) {
    file.Fail(Format("can't be decoded: {}", error.what()));
  }
  return clip;
}

}  // namespace hedgelight
