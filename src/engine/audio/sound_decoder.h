#pragma once

#include <sndfile.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace hedgelight {

/// Reads samples out of a sound file that is held in memory.
class SoundDecoder {
 public:
  /// `file` must outlive the decoder. Throws `std::runtime_error` with the reason unless it holds
  /// mono or stereo sound.
  explicit SoundDecoder(std::string_view file);
  ~SoundDecoder();
  SoundDecoder(const SoundDecoder&) = delete;
  SoundDecoder& operator=(const SoundDecoder&) = delete;

  int channels() const { return info_.channels; }
  /// Frames a second. A frame is one sample for each channel.
  int rate() const { return info_.samplerate; }
  std::int64_t frameCount() const { return info_.frames; }

  void Seek(std::int64_t frame);
  /// Returns how many samples it wrote, which is fewer than would fit only at the end of the sound.
  std::size_t Read(std::span<float> samples);

 private:
  static SF_VIRTUAL_IO MemoryAccess();

  std::string_view file_;
  sf_count_t offset_ = 0;
  SF_INFO info_{};
  SNDFILE* handle_ = nullptr;
};

}  // namespace hedgelight
