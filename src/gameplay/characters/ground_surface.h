#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"

namespace hedgelight {

/// Sits on a ground collider, and bends, pushes, carries or wets whoever stands on it.
class GroundSurface : public Component {
 public:
  float crossFactor = 0.0f;      ///< The share of the x step that is added to the y step.
  Vector2 scale = Vector2::one;  ///< Factors on the x and y steps.
  Vector2 offset;                ///< A drift, in units a second.
  float depth = 0.0f;            ///< Added to the skin's height: negative in deep water.
  Color tint = Color::white;     ///< For the skin's water line and wet sprite.
  bool moving = false;           ///< It takes whoever stands on it along.

  /// What becomes of a velocity on this ground.
  Vector2 Bend(Vector2 step) const;

  static void Describe(TypeInfo<GroundSurface>& type);
};

}  // namespace hedgelight
