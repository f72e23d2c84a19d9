/*
 * Builds a Projection from the camera's fields and its object's transform, afresh for each point
 * conversion and for whatever screen size is asked for. Enabling a camera registers it with
 * Graphics and disabling it takes it out again, so main() chooses among enabled cameras only.
 */
#include "engine/graphics/camera.h"

#include "engine/graphics/graphics.h"
#include "engine/host/screen.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_info.h"

namespace hedgelight {
namespace {

constexpr float kSmallestHalfHeight = 1e-3f;

}  // namespace

void Camera::Describe(TypeInfo<Camera>& type) {
  type.Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("pixelPerfect", &Camera::pixelPerfect)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("depth", &Camera::depth);
}

Ref<Camera> Camera::main() { return Graphics::Get().FirstCamera(); }

Signal<Camera&>& Camera::onPreRender() { return Graphics::Get().preRender; }

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
  return ProjectionFor(Screen::width(), Screen::height()).ToScreen(point);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
  return ProjectionFor(Screen::width(), Screen::height()).ToWorld(point);
}

Projection Camera::ProjectionFor(int screenWidth, int screenHeight) const {
  const float halfHeight =
      orthographic ? orthographicSize : Mathf::Tan(fieldOfView / 2 * Mathf::Deg2Rad);
  // Pixels to a world unit, at a distance of one if the view is perspective: 1080 rows and a size
  // of 5 give 1080 / 10 = 108. The lower limit keeps a size of zero from dividing by zero.
  const float scale = screenHeight / (2 * Mathf::Max(halfHeight, kSmallestHalfHeight));
  // Taken off before rounding up, so that a scale of 108.0001 stays at 108 instead of jumping to
  // 109.
  constexpr float kRoundingError = 1e-3f;
  return {.position = transform().position(),
          .right = transform().right(),
          .up = transform().up(),
          .forward = transform().forward(),
          .screenSize = {static_cast<float>(screenWidth), static_cast<float>(screenHeight)},
          .orthographic = orthographic,
          .scale = orthographic && pixelPerfect ? Mathf::Ceil(scale - kRoundingError) : scale,
          .nearClip = nearClipPlane,
          .farClip = farClipPlane};
}

void Camera::OnEnable() { Graphics::Get().Add(*this); }
void Camera::OnDisable() { Graphics::Get().Remove(*this); }

}  // namespace hedgelight
