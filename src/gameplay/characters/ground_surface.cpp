/*
 * Turns a velocity into what the ground makes of it: part of x is added to y, both axes are
 * scaled, and a drift is added last.
 */
#include "gameplay/characters/ground_surface.h"

#include "engine/scene/type_info.h"

namespace hedgelight {

void GroundSurface::Describe(TypeInfo<GroundSurface>& type) {
  type.Field("crossFactor", &GroundSurface::crossFactor)
      .Field("scale", &GroundSurface::scale)
      .Field("offset", &GroundSurface::offset)
      .Field("depth", &GroundSurface::depth)
      .Field("tint", &GroundSurface::tint)
      .Field("moving", &GroundSurface::moving);
}

Vector2 GroundSurface::Bend(Vector2 step) const {
  // With crossFactor 0.5, scale (1, 2) and offset (0, 1), a step of (4, 1) leans to (4, 3), scales
  // to (4, 6) and ends as (4, 7).
  return Vector2::Scale(scale, {step.x, crossFactor * step.x + step.y}) + offset;
}

}  // namespace hedgelight
