/*
 * Holds four small components that rewrite a sprite or mask from other state. The mask and flip
 * components copy from a source renderer, the directional one chooses a picture from the bearing
 * of its target, and the dimmer eases its alpha. Their required references are used unchecked.
 */
#include "gameplay/presentation/sprite_effects.h"

#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/host/time.h"
#include "engine/scene/type_info.h"

namespace hedgelight {
namespace {

constexpr float kFullTurn = 360.0f;
constexpr float kViewTurnSpeed = 45.0f;  // Degrees a second.
constexpr float kDimmedAlpha = 0.5f;

}  // namespace

void SpriteMaskSync::Describe(TypeInfo<SpriteMaskSync>& type) {
  type.Required("renderer", &SpriteMaskSync::renderer).Required("mask", &SpriteMaskSync::mask);
}

void SpriteMaskSync::Update() {
  mask->sprite = renderer->sprite;
  Vector3 angles = mask->transform().localEulerAngles();
  // A mask is mirrored by a half turn about y; its other two angles are kept.
  angles.y = renderer->flipX ? kFullTurn / 2 : 0.0f;
  mask->transform().SetLocalEulerAngles(angles);
}

void DirectionalSprite::Describe(TypeInfo<DirectionalSprite>& type) {
  type.Required("renderer", &DirectionalSprite::renderer)
      .Required("sprites", &DirectionalSprite::sprites)
      .Required("target", &DirectionalSprite::target);
}

void DirectionalSprite::Update() {
  const Transform& self = transform();
  const Vector3 toTarget = target->position() - self.position();
  // The signed angle is brought into one turn, so -90 becomes 270.
  targetAngle = Mathf::Repeat(Vector3::SignedAngle(toTarget, self.up(), self.forward()), kFullTurn);
  angle = Mathf::MoveTowardsAngle(angle, targetAngle, kViewTurnSpeed * Time::deltaTime());

  const auto views = static_cast<float>(sprites.size());
  sector = angle / kFullTurn * views;
  // Rounding can land on the number of views itself, so the wrap comes after it: with 8 views, 350
  // degrees is sector 7.78, which rounds to 8 and wraps to view 0.
  index = Mathf::RoundToInt(Mathf::Repeat(Mathf::Round(sector), views));
  renderer->sprite = At(sprites, index);
}

void FlipXMirror::Describe(TypeInfo<FlipXMirror>& type) {
  type.Required("source", &FlipXMirror::source).Required("target", &FlipXMirror::target);
}

void FlipXMirror::LateUpdate() { target->flipX = source->flipX; }

void SpriteDimmer::Describe(TypeInfo<SpriteDimmer>& type) {
  type.Required("renderer", &SpriteDimmer::renderer)
      .Field("dimmed", &SpriteDimmer::dimmed)
      .Field("alpha", &SpriteDimmer::alpha);
}

void SpriteDimmer::Update() {
  // Alpha moves by 1 a second, so going from full to half takes half a second.
  alpha = Mathf::MoveTowards(alpha, dimmed ? kDimmedAlpha : 1.0f, Time::deltaTime());
  // The whole colour is written, so a tint set elsewhere on this renderer is replaced by white.
  renderer->color = {1.0f, 1.0f, 1.0f, Mathf::Clamp01(alpha)};
}

}  // namespace hedgelight
