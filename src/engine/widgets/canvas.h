#pragma once

#include "engine/widgets/widget.h"

namespace hedgelight {

class Camera;

/// The root of a tree of widgets, drawn over everything that the cameras show. It covers the whole
/// screen and is scaled so that the design size just fits: on a screen of another shape it is wider
/// or taller than the design, never smaller.
class Canvas : public Widget {
 public:
  static constexpr Vector2 kDesignSize{1280, 720};

  int sortOrder = 0;  ///< Higher covers lower; among equals, the one enabled last is on top.
  /// Optional. Without it a widget's world position is its screen point. With it, it is the point
  /// before this camera that is seen there, so that sprites can line up with widgets.
  Ref<Camera> worldCamera;

  static void Describe(TypeInfo<Canvas>& type);

  /// Screen pixels to a canvas unit.
  static float scaleFactor();
  /// From a canvas, whose origin is its middle, to screen pixels.
  static Affine ToScreen();
  /// The screen in a canvas's own space.
  static Rect area();

  /// Lays out every canvas now, rather than just before drawing.
  static void ForceUpdateCanvases();

  /// Moves the transform so that world positions mean what `worldCamera` says.
  void CoverScreen();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace hedgelight
