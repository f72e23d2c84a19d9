#pragma once

#include <string>
#include <string_view>

namespace hedgelight {

/// What came of looking for the player's save.
struct LoadedSave {
  enum class Outcome {
    Loaded,
    Missing,
    SetAside,    ///< It was damaged, and now lies under another name.
    Unreadable,  ///< It is still there, and must not be overwritten.
  };

  Outcome outcome = Outcome::Missing;
  std::string text;  ///< Only when loaded.
};

/// Whether `text` parses whole, and to an object. A save cut short is damaged, not a fragment.
bool IsSaveDocument(std::string_view text);

/// The first of `name`.damaged-1, `name`.damaged-2 and so on that is not taken.
template <typename IsTaken>
std::string NameForDamagedSave(const std::string& name, IsTaken isTaken) {
  for (int number = 1;; ++number) {
    std::string candidate = name + ".damaged-" + std::to_string(number);
    if (!isTaken(candidate)) return candidate;
  }
}

}  // namespace hedgelight
