#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

class AudioSource;
class CharacterSkin;

/// Gives a skin that stands in the scene the look of the one that the player has chosen. With none
/// chosen, it does nothing.
class ChosenItemAppearance : public Component {
 public:
  Ref<CharacterSkin> target;

  /// Copies the sheets of the poses, and the particles of the items, that both skins have.
  void ApplyChosenLook();
  static void PlayChosenClip(AudioSource& source);

  static void Describe(TypeInfo<ChosenItemAppearance>& type);
  void Start() override { ApplyChosenLook(); }
};

}  // namespace hedgelight
