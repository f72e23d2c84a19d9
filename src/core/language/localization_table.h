#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/host/format.h"

namespace hedgelight {

/// Every text that the player reads, looked up by key in the game manager's current language.
/// Lookups allocate nothing, and what they return stays valid while the game manager lives.
class LocalizationTable {
 public:
  /// Empty for a missing key. Also empty, with an error logged, when there is no language or the
  /// key holds something other than an array.
  static const std::vector<std::string>& GetLines(std::string_view key);
  /// Empty when the key has no such line.
  static const std::string& GetLine(std::string_view key, int line = 0);

  /// The key's first line with its placeholders filled, in a new text.
  template <class... Args>
  static std::string FormatLine(std::string_view key, const Args&... args) {
    return FormatForPlayer(GetLine(key), args...);
  }

  /// Drops the parsed tables.
  static void Unload();
};

}  // namespace hedgelight
