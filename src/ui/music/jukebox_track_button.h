#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace hedgelight {

class Text;

/// A row of the jukebox. Its object also carries a button, and the images "Stripe" and "Sticker".
class JukeboxTrackButton : public Component {
 public:
  static constexpr std::string_view kPlaceholder = "? ? ?";

  Ref<Text> nameText;
  Ref<Text> subtitleText;

  /// Keeps the name secret until `Reveal`.
  void Setup(int trackIndex, std::string_view secretName, std::string_view subtitle, Color tint);
  /// False leaves the name as it is, shown or not.
  void Reveal(bool reveal);

  static void Describe(TypeInfo<JukeboxTrackButton>& type);

  int index = 0;
  std::string trackName;
};

}  // namespace hedgelight
