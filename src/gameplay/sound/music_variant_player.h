#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace hedgelight {

class AudioClip;
class AudioSource;

/// Plays a level's tune, or its chase variant for as long as any character is alerted. The music
/// runs on unheard while the game is paused.
class MusicVariantPlayer : public Component {
 public:
  Ref<AudioSource> musicSource;
  Asset<AudioClip> calmClip;
  Asset<AudioClip> alertClip;

  static void Describe(TypeInfo<MusicVariantPlayer>& type);

  void Update() override;

  bool anyAlerted = false;
};

}  // namespace hedgelight
