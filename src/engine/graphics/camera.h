#pragma once

#include "engine/graphics/projection.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/signal.h"

namespace hedgelight {

/// Draws what lies along its forward axis over the whole screen.
class Camera : public Component {
 public:
  bool orthographic = true;
  float orthographicSize = 5;  ///< Half the height of an orthographic view, in world units.
  /// Zooms an orthographic view in just enough to give a world unit a whole number of pixels, so
  /// that tiles meet exactly.
  bool pixelPerfect = true;
  float fieldOfView = 60;  ///< The height of a perspective view, in degrees.
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Color backgroundColor = Color::black;
  LayerMask cullingMask = LayerMask::Everything();
  int depth = 0;  ///< Cameras draw in order of this; only the first paints its background.

  static void Describe(TypeInfo<Camera>& type);

  /// The enabled camera that draws first; empty when there is none.
  static Ref<Camera> main();
  /// Raised for each enabled camera just before it draws, also when there is no window.
  static Signal<Camera&>& onPreRender();

  /// Screen points are pixels from the bottom left, with the distance in front as their z.
  Vector3 WorldToScreenPoint(Vector3 point) const;
  Vector3 ScreenToWorldPoint(Vector3 point) const;
  Projection ProjectionFor(int screenWidth, int screenHeight) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace hedgelight
