#pragma once

#include <string>

#include "engine/graphics/material.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"

namespace hedgelight {

class Camera;
class Light;
class Renderer;

/// Follows a share of the camera's movement, so that it seems nearer or further than the ground.
class ParallaxLayer : public Component {
 public:
  Vector3 factor = Vector3::one;
  Vector3 offset;

  static void Describe(TypeInfo<ParallaxLayer>& type);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void PlaceFor(const Camera& camera);
};

/// Slides a material's texture along, as for running water.
class UvScroller : public Component {
 public:
  Ref<Renderer> renderer;
  Vector2 speed;  ///< Textures a second.
  int materialIndex = 0;
  std::string textureProperty = Material::kMainTexture;

  static void Describe(TypeInfo<UvScroller>& type);

  void Update() override;
};

/// Lets a light die down from full strength, once.
class LightFade : public Component {
 public:
  Ref<Light> light;
  float duration = 30.0f;  ///< Seconds.

  static void Describe(TypeInfo<LightFade>& type);

  void Start() override;
  void Update() override;

  float startTime = 0.0f;
  float endTime = 0.0f;
};

}  // namespace hedgelight
