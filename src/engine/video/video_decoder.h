#pragma once

#include <theora/theoradec.h>

#include <string_view>

namespace hedgelight {

class Texture;

/// Reads pictures, in order, out of an Ogg Theora file that is held in memory.
class VideoDecoder {
 public:
  /// `file` must outlive the decoder. Throws `std::runtime_error` unless it holds a film.
  explicit VideoDecoder(std::string_view file);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  int width() const { return static_cast<int>(info_.pic_width); }
  int height() const { return static_cast<int>(info_.pic_height); }
  double frameSeconds() const;

  /// Moves on to the next picture; false when there is none. A damaged one repeats the last.
  bool NextFrame();
  /// Writes the current picture, giving the texture the film's size if need be.
  void CopyTo(Texture& texture);

 private:
  VideoDecoder();

  bool FindFilm();
  bool ReadHeaders();
  bool NextPage(ogg_page& page);
  /// Finds the film's next packet, and leaves it in the stream.
  bool PeekPacket(ogg_packet& packet);

  std::string_view unread_;
  ogg_sync_state pages_{};
  ogg_stream_state packets_{};
  th_info info_{};
  th_comment comment_{};
  th_setup_info* setup_ = nullptr;
  th_dec_ctx* context_ = nullptr;
};

}  // namespace hedgelight
