/*
 * Reads a film whole and opens a trial decoder on it, so that a file it can't open fails on
 * loading instead of on playing.
 */
#include "engine/video/video_clip.h"

#include "engine/host/format.h"
#include "engine/video/video_decoder.h"

namespace hedgelight {

std::shared_ptr<VideoClip> VideoClip::Load(const AssetFile& file) {
  auto clip = std::make_shared<VideoClip>(VideoClip{file.ReadAll()});
  try {
    const VideoDecoder trial(clip->file);
  } catch (const std::runtime_error& error) {
    file.Fail(Format("can't be decoded: {}", error.what()));
  }
  return clip;
}

}  // namespace hedgelight
