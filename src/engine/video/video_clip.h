#pragma once

#include <memory>
#include <string>

#include "engine/scene/asset.h"

namespace hedgelight {

/// A silent Theora film. Loading checks it; it stays compressed until it is played.
struct VideoClip {
  static constexpr AssetKind kAsset{"video", ".ogv"};

  static std::shared_ptr<VideoClip> Load(const AssetFile& file);

  std::string file;
};

}  // namespace hedgelight
