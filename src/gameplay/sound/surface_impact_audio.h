#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace hedgelight {

class AudioClip;
class AudioSource;
class CharacterSkin;
class ParticleSystem;

/// How one kind of ground answers a step.
struct SurfaceSounds {
  std::string label;                    ///< Only for whoever reads the scene.
  std::vector<Asset<AudioClip>> clips;  ///< At least one.
  Ref<ParticleSystem> particles;        ///< Optional.

  static void Describe(TypeInfo<SurfaceSounds>& type);
};

/// Sounds a footstep or a landing to suit the ground under a character.
class SurfaceImpactAudio : public Component {
 public:
  Ref<CharacterSkin> skin;
  Ref<AudioSource> impactSource;
  std::vector<Asset<AudioClip>> commonClips;  ///< Optional. One of them joins in on any ground.
  std::vector<SurfaceSounds> surfaceSounds;   ///< By ground code.

  void Play();

  static void Describe(TypeInfo<SurfaceImpactAudio>& type);
};

}  // namespace hedgelight
