#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

class CharacterMotor;
class ParticleSystem;
class SpriteRenderer;

/// Makes a system's particles look like a sprite as it is right now, as for after-images.
class ParticleSpriteMatcher : public Component {
 public:
  Ref<CharacterMotor> motor;  ///< Optional. Its current pose then stands in for both sources.
  Ref<SpriteRenderer> source;
  Ref<ParticleSystem> particles;
  Ref<SpriteRenderer> flipSource;  ///< Optional. Decides the flip in place of `source`.
  bool matchSize = false;
  bool keepScale = false;  ///< Never mirrors the particles.

  static void Describe(TypeInfo<ParticleSpriteMatcher>& type);

  void Update() override;

 private:
  bool IsMirrored() const;
  void MatchSize();
};

}  // namespace hedgelight
