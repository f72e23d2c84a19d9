#include "engine/video/video_decoder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/graphics/texture.h"

namespace hedgelight {
namespace {

constexpr long kReadBytes = 4096;

std::uint8_t FixedPointToByte(int value) {
  return static_cast<std::uint8_t>(std::clamp((value + 128) >> 8, 0, 255));
}

/// From studio-range Y'CbCr, by the BT.601 matrix in 256ths.
Pixel ToPixel(int y, int cb, int cr) {
  const int luma = 298 * (y - 16);
  const int blue = cb - 128;
  const int red = cr - 128;
  return {FixedPointToByte(luma + 409 * red), FixedPointToByte(luma - 100 * blue - 208 * red),
          FixedPointToByte(luma + 516 * blue), 255};
}

const unsigned char* Row(const th_img_plane& plane, int row) {
  return plane.data + static_cast<std::ptrdiff_t>(row) * plane.stride;
}

}  // namespace

VideoDecoder::VideoDecoder() {
  ogg_sync_init(&pages_);
  th_info_init(&info_);
  th_comment_init(&comment_);
}

// Delegating makes the object whole first, so that the destructor runs if this body throws.
VideoDecoder::VideoDecoder(std::string_view file) : VideoDecoder() {
  unread_ = file;
  if (FindFilm() && ReadHeaders()) context_ = th_decode_alloc(&info_, setup_);
  if (!context_) throw std::runtime_error("expected an Ogg Theora film");
}

VideoDecoder::~VideoDecoder() {
  th_decode_free(context_);
  th_setup_free(setup_);
  th_comment_clear(&comment_);
  th_info_clear(&info_);
  ogg_stream_clear(&packets_);
  ogg_sync_clear(&pages_);
}

double VideoDecoder::frameSeconds() const {
  return static_cast<double>(info_.fps_denominator) / info_.fps_numerator;
}

bool VideoDecoder::NextFrame() {
  ogg_packet packet;
  if (!PeekPacket(packet)) return false;
  ogg_stream_packetout(&packets_, &packet);
  th_decode_packetin(context_, &packet, nullptr);
  return true;
}

void VideoDecoder::CopyTo(Texture& texture) {
  if (texture.width() != width() || texture.height() != height()) {
    texture = Texture(width(), height());
  }
  th_ycbcr_buffer planes;
  th_decode_ycbcr_out(context_, planes);
  const int chromaShiftX = planes[1].width < planes[0].width ? 1 : 0;
  const int chromaShiftY = planes[1].height < planes[0].height ? 1 : 0;
  const int left = static_cast<int>(info_.pic_x);
  const int right = left + width();
  const int top = static_cast<int>(info_.pic_y);

  Pixel* pixel = texture.Edit().data();
  for (int row = top; row < top + height(); ++row) {
    const unsigned char* y = Row(planes[0], row);
    const unsigned char* cb = Row(planes[1], row >> chromaShiftY);
    const unsigned char* cr = Row(planes[2], row >> chromaShiftY);
    for (int x = left; x < right; ++x) {
      *pixel++ = ToPixel(y[x], cb[x >> chromaShiftX], cr[x >> chromaShiftX]);
    }
  }
}

bool VideoDecoder::FindFilm() {
  // Each stream of a file opens with a page of its own, and all of those come first.
  for (ogg_page page; NextPage(page) && ogg_page_bos(&page);) {
    ogg_stream_init(&packets_, ogg_page_serialno(&page));
    ogg_stream_pagein(&packets_, &page);
    ogg_packet packet;
    if (ogg_stream_packetout(&packets_, &packet) == 1 &&
        th_decode_headerin(&info_, &comment_, &setup_, &packet) > 0) {
      return true;
    }
    ogg_stream_clear(&packets_);
  }
  return false;
}

bool VideoDecoder::ReadHeaders() {
  for (ogg_packet packet; PeekPacket(packet); ogg_stream_packetout(&packets_, nullptr)) {
    const int result = th_decode_headerin(&info_, &comment_, &setup_, &packet);
    // Zero marks the first picture, which stays in the stream for `NextFrame`.
    if (result <= 0) return result == 0;
  }
  return false;
}

bool VideoDecoder::NextPage(ogg_page& page) {
  for (int result; (result = ogg_sync_pageout(&pages_, &page)) != 1;) {
    if (result < 0) continue;  // It skipped damage, and may have a page behind it.
    if (unread_.empty()) return false;
    const std::size_t count = unread_.copy(ogg_sync_buffer(&pages_, kReadBytes), kReadBytes);
    unread_.remove_prefix(count);
    ogg_sync_wrote(&pages_, static_cast<long>(count));
  }
  return true;
}

bool VideoDecoder::PeekPacket(ogg_packet& packet) {
  for (int result; (result = ogg_stream_packetpeek(&packets_, &packet)) != 1;) {
    if (result < 0) continue;  // Likewise for a gap between packets.
    ogg_page page;
    if (!NextPage(page)) return false;
    ogg_stream_pagein(&packets_, &page);  // Refuses the pages of other streams.
  }
  return true;
}

}  // namespace hedgelight
