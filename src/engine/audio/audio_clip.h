#pragma once

#include <memory>
#include <string>

#include "engine/scene/asset.h"

namespace hedgelight {

/// A sound file. Loading checks it and learns its length; it stays compressed until it is heard.
class AudioClip {
 public:
  static constexpr AssetKind kAsset{"audio", ".ogg"};

  static std::shared_ptr<AudioClip> Load(const AssetFile& file);

  /// The name it was loaded by: "ui/select".
  const std::string& name() const { return name_; }
  /// Seconds.
  float length() const { return length_; }
  const std::shared_ptr<const std::string>& file() const { return file_; }

 private:
  std::string name_;
  float length_ = 0.0f;
  std::shared_ptr<const std::string> file_;
};

}  // namespace hedgelight
