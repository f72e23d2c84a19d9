#pragma once

#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace hedgelight {

class AudioClip;
class AudioSource;

/// Plays any one of a few clips, so that a frequent sound does not wear thin.
class RandomSoundPlayer : public Component {
 public:
  Ref<AudioSource> soundSource;
  std::vector<Asset<AudioClip>> clips;  ///< At least one.

  /// `stopFirst` cuts off whatever the source is still playing.
  void Play(bool stopFirst);

  static void Describe(TypeInfo<RandomSoundPlayer>& type);
};

}  // namespace hedgelight
