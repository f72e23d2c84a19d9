#pragma once

#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace hedgelight {

class Sprite;
class SpriteMask;
class SpriteRenderer;

/// Gives a mask the shape of a sprite, frame by frame and flip by flip.
class SpriteMaskSync : public Component {
 public:
  Ref<SpriteRenderer> renderer;
  Ref<SpriteMask> mask;

  static void Describe(TypeInfo<SpriteMaskSync>& type);

  void Update() override;
};

/// Turns slowly towards a target by picking among views of itself.
class DirectionalSprite : public Component {
 public:
  Ref<SpriteRenderer> renderer;
  std::vector<Asset<Sprite>> sprites;  ///< Evenly spaced, clockwise from the object's up axis.
  Ref<Transform> target;

  static void Describe(TypeInfo<DirectionalSprite>& type);

  void Update() override;

  float targetAngle = 0.0f;  ///< Degrees.
  float angle = 0.0f;
  float sector = 0.0f;
  int index = 0;
};

/// Flips one sprite whenever another is flipped.
class FlipXMirror : public Component {
 public:
  Ref<SpriteRenderer> source;
  Ref<SpriteRenderer> target;

  static void Describe(TypeInfo<FlipXMirror>& type);

  void LateUpdate() override;
};

/// Fades a sprite to half strength and back.
class SpriteDimmer : public Component {
 public:
  Ref<SpriteRenderer> renderer;
  bool dimmed = false;
  float alpha = 1.0f;

  static void Describe(TypeInfo<SpriteDimmer>& type);

  void Update() override;
};

}  // namespace hedgelight
