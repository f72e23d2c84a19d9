#pragma once

#include <optional>
#include <string_view>

namespace hedgelight {

/// Which of the player's volume settings a source answers to.
enum class MixerGroup { Effects, Music };
constexpr std::string_view EnumNames(MixerGroup) { return "Effects Music"; }

/// The volume of each group, as a named parameter in decibels. All start at 0.
class AudioMixer {
 public:
  static constexpr std::string_view kEffectsVolume = "effectsVolume";
  static constexpr std::string_view kMusicVolume = "musicVolume";
  /// At or below this many decibels a group is not heard at all.
  static constexpr float kSilence = -80.0f;

  /// False when there is no such parameter.
  static bool SetFloat(std::string_view parameter, float decibels);
  static std::optional<float> GetFloat(std::string_view parameter);

  /// What the group's samples are multiplied by: 0 to 1.
  static float Gain(MixerGroup group);
};

}  // namespace hedgelight
