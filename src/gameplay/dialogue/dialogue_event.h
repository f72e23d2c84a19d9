#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace hedgelight {

/// Something that happens as a line of dialogue is typed.
struct DialogueEvent {
  /// An event line is a run of JSON objects with the members below, such as
  /// `{"atChar": 12, "pause": 0.5}, {"speed": 30}`. One that does not parse has no events.
  static std::vector<DialogueEvent> ParseLine(std::string_view line);

  std::optional<int> atChar;   ///< Fires just before this character shows; the first if left out.
  std::optional<float> pause;  ///< Seconds.
  std::optional<float> speed;  ///< Characters a second, from here on.
  std::optional<int> clip;     ///< Into the box's sound bank.
  std::optional<int> eventIndex;
  int eventArg = 0;
};

}  // namespace hedgelight
