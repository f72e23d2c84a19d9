/*
 * Holds three independent scenery components. The parallax layer places itself as each camera is
 * about to render, while the scroller and the light work from the clock at each update. All of
 * them compute their result from absolute values rather than adding up steps, so no error builds
 * up.
 */
#include "gameplay/presentation/scenery_effects.h"

#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/host/time.h"
#include "engine/scene/type_info.h"

namespace hedgelight {
namespace {

constexpr int kLastParallaxLayer = 30;
constexpr float kScrollPeriod = 2.0f;  // Textures.

}  // namespace

void ParallaxLayer::Describe(TypeInfo<ParallaxLayer>& type) {
  type.Field("factor", &ParallaxLayer::factor).Field("offset", &ParallaxLayer::offset);
}

void ParallaxLayer::OnEnable() {
  Camera::onPreRender().Subscribe(this, [this](Camera& camera) { PlaceFor(camera); });
}

void ParallaxLayer::OnDisable() { Camera::onPreRender().Unsubscribe(this); }

void ParallaxLayer::PlaceFor(const Camera& camera) {
  const int layer = gameObject().layer;
  // A camera that doesn't draw this layer must not move it, and layers above the last parallax one
  // stay put.
  if (layer > kLastParallaxLayer || !camera.cullingMask.Contains(layer)) return;
  // With a factor of 0.5, an offset of 2 and the camera at x 10, the layer stands at x 7.
  transform().SetPosition(offset + Vector3::Scale(factor, camera.transform().position()));
}

void UvScroller::Describe(TypeInfo<UvScroller>& type) {
  type.Required("renderer", &UvScroller::renderer)
      .Field("speed", &UvScroller::speed)
      .Field("materialIndex", &UvScroller::materialIndex)
      .Field("textureProperty", &UvScroller::textureProperty);
}

void UvScroller::Update() {
  const Vector2 travelled = speed * Time::time();
  const std::span<Material> materials = renderer->materials();
  // Wrapping at whole textures keeps the offset small however long the game runs, without a
  // visible jump in a repeating texture: at speed 0.5, 5 seconds give 2.5, which becomes 0.5.
  At(materials, materialIndex)
      .SetTextureOffset(textureProperty, {std::fmod(travelled.x, kScrollPeriod),
                                          std::fmod(travelled.y, kScrollPeriod)});
}

void LightFade::Describe(TypeInfo<LightFade>& type) {
  type.Field("light", &LightFade::light).Field("duration", &LightFade::duration);
}

void LightFade::Start() {
  startTime = Time::time();
  endTime = startTime + duration;
}

void LightFade::Update() {
  if (!light) return;
  // The ends are passed in reverse so that the result falls from 1 to 0: 7.5 seconds into a
  // 30-second fade it is 0.75.
  light->intensity = Light::kFullIntensity * Mathf::InverseLerp(endTime, startTime, Time::time());
}

}  // namespace hedgelight
