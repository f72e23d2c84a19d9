#pragma once

#include "engine/math/color.h"
#include "engine/widgets/widget.h"

namespace hedgelight {

/// A widget that is seen. Children cover their parent, and later siblings cover earlier ones.
class Graphic : public Widget {
 public:
  Color color = Color::white;
  bool raycastTarget = true;  ///< Whether it catches pointers, for itself or a control above it.
  Color tint = Color::white;  ///< Multiplies `color`. A `StateLook` sets it.

  static void Describe(TypeInfo<Graphic>& type);

  bool IsHit(Vector2 screenPoint, const Surroundings& surroundings) const override;

 protected:
  static Color Faded(Color shown, const Surroundings& surroundings);
};

}  // namespace hedgelight
