/*
 * Draws random values from a range and interpolates across it, with the arithmetic left to the
 * engine's maths helpers.
 */
#include "core/events/float_range.h"

#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void FloatRange::Describe(TypeInfo<FloatRange>& type) {
  type.Field("min", &FloatRange::min).Field("max", &FloatRange::max);
}

// Before `::` the compiler ignores functions, so `Random` here is the engine's and not this
// method.
float FloatRange::Random() const { return Random::Range(min, max); }

Vector3 FloatRange::RandomScale() const {
  const float scale = Random();
  return {scale, scale, scale};
}

float FloatRange::Lerp(float t) const { return Mathf::Lerp(min, max, t); }

}  // namespace hedgelight
