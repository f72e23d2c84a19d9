#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/save/loaded_save.h"

namespace hedgelight {

/// The save on a desktop: one file in the data folder.
class SaveFile {
 public:
  static std::string path();

  /// The file holds the text's bytes, last to first, as one line of Base64.
  static std::string Encode(std::string_view text);
  static std::optional<std::string> Decode(std::string_view contents);

  /// Moves a damaged file out of the way.
  static LoadedSave Load();
  /// When it fails, the old file is as it was.
  static bool Write(std::string_view text);
};

}  // namespace hedgelight
