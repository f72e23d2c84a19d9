/*
 * Copies a sprite's current picture, facing and, if asked, size into a particle system at each
 * update. A motor, when set, overwrites both sources first, so a change of pose is picked up in
 * the same pass.
 */
#include "gameplay/presentation/particle_sprite_matcher.h"

#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/type_info.h"
#include "gameplay/characters/character_motor.h"

namespace hedgelight {

void ParticleSpriteMatcher::Describe(TypeInfo<ParticleSpriteMatcher>& type) {
  type.Field("motor", &ParticleSpriteMatcher::motor)
      .Field("source", &ParticleSpriteMatcher::source)
      .Required("particles", &ParticleSpriteMatcher::particles)
      .Field("flipSource", &ParticleSpriteMatcher::flipSource)
      .Field("matchSize", &ParticleSpriteMatcher::matchSize)
      .Field("keepScale", &ParticleSpriteMatcher::keepScale);
}

void ParticleSpriteMatcher::Update() {
  if (motor) source = flipSource = motor->CurrentRenderer();
  if (!source) return;
  particles->sprite = source->sprite;
  if (!keepScale) particles->transform().SetLocalScale({IsMirrored() ? -1.0f : 1.0f, 1.0f, 1.0f});
  if (matchSize && source->sprite) MatchSize();
}

bool ParticleSpriteMatcher::IsMirrored() const {
  if (!flipSource) return source->flipX;
  // A flip and a negative x scale cancel out: flipX with a scale of -1 looks unmirrored, so the
  // two must differ for a mirror.
  return flipSource->flipX != (flipSource->transform().localScale().x < 0.0f);
}

void ParticleSpriteMatcher::MatchSize() {
  const Vector2 size = source->sprite->size();
  // The single size is the mean of both sides, so a 2 by 1 sprite gives 1.5.
  particles->startSize = (size.x + size.y) / 2.0f;
  particles->startSizeX = size.x;
  particles->startSizeY = size.y;
}

}  // namespace hedgelight
