/*
 * Lets libsndfile read a file from memory through callbacks that work on a view and an offset. The
 * constructor turns down what can't be played, so a finished decoder has one or two channels and a
 * known, positive length. Read and Seek then share one position, with Seek counting frames and
 * Read counting samples.
 */
#include "engine/audio/sound_decoder.h"

#include <algorithm>
#include <stdexcept>

namespace hedgelight {
namespace {

/// Whether an Ogg file stops before the page that closes its stream.
bool IsCutShort(std::string_view file) {
  constexpr std::string_view kPageMark = "OggS";
  constexpr std::size_t kFlagsOffset = 5;
  constexpr char kLastPageFlag = 4;
  if (!file.starts_with(kPageMark)) return false;
  // Looks at the flags of the last page: if its mark is at 1000, they are at 1005. A file that
  // ends before that byte is cut short as well.
  const std::size_t flags = file.rfind(kPageMark) + kFlagsOffset;
  return flags >= file.size() || (file[flags] & kLastPageFlag) == 0;
}

}  // namespace

SoundDecoder::SoundDecoder(std::string_view file) : file_(file) {
  // libsndfile leaks when a file ends among its headers.
  if (IsCutShort(file)) throw std::runtime_error("it is cut short");
  SF_VIRTUAL_IO access = MemoryAccess();
  // Passes `this` to the callbacks, so the decoder must stay at one address for as long as the
  // handle is open.
  handle_ = sf_open_virtual(&access, SFM_READ, &info_, this);
  if (!handle_) throw std::runtime_error(sf_strerror(nullptr));

  const char* problem = nullptr;
  if (channels() > 2) problem = "expected mono or stereo";
  if (frameCount() <= 0 || frameCount() == SF_COUNT_MAX) problem = "it is empty or cut short";
  if (problem) {
    // A constructor that throws gets no destructor call, so the handle is closed here.
    sf_close(handle_);
    throw std::runtime_error(problem);
  }
}

SoundDecoder::~SoundDecoder() { sf_close(handle_); }

void SoundDecoder::Seek(std::int64_t frame) { sf_seek(handle_, frame, SEEK_SET); }

std::size_t SoundDecoder::Read(std::span<float> samples) {
  const sf_count_t read = sf_read_float(handle_, samples.data(), std::ssize(samples));
  // A negative count would turn into a huge unsigned one.
  return static_cast<std::size_t>(std::max<sf_count_t>(read, 0));
}

SF_VIRTUAL_IO SoundDecoder::MemoryAccess() {
  SF_VIRTUAL_IO access{};
  access.get_filelen = [](void* user) -> sf_count_t {
    return std::ssize(static_cast<SoundDecoder*>(user)->file_);
  };
  access.tell = [](void* user) { return static_cast<SoundDecoder*>(user)->offset_; };
  access.seek = [](sf_count_t offset, int origin, void* user) {
    SoundDecoder& self = *static_cast<SoundDecoder*>(user);
    const sf_count_t size = std::ssize(self.file_);
    if (origin == SEEK_CUR) offset += self.offset_;
    if (origin == SEEK_END) offset += size;
    // Staying within 0 to size keeps the copy in `read` from throwing; at the end it copies 0
    // bytes, which means end of file.
    return self.offset_ = std::clamp<sf_count_t>(offset, 0, size);
  };
  access.read = [](void* destination, sf_count_t wanted, void* user) {
    SoundDecoder& self = *static_cast<SoundDecoder*>(user);
    const auto copied = static_cast<sf_count_t>(
        self.file_.copy(static_cast<char*>(destination), static_cast<std::size_t>(wanted),
                        static_cast<std::size_t>(self.offset_)));
    self.offset_ += copied;
    return copied;
  };
  return access;
}

}  // namespace hedgelight
