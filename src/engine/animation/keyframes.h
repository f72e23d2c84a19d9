#pragma once

#include <functional>
#include <string_view>

#include "engine/math/animation_curve.h"

namespace hedgelight {

class DataNode;
class LoadContext;

enum class WrapMode {
  Once,  ///< Stays at its end.
  Loop,
  PingPong,
};
constexpr std::string_view EnumNames(WrapMode) { return "Once Loop PingPong"; }

/// Where in 0..length something that wraps this way stands after `time`.
float Wrap(float time, float length, WrapMode mode);

/// Reads `{0: a, 0.5: b, ease: Smooth}`. `readValue` gives the number that stands for each value.
AnimationCurve ReadKeys(const DataNode& node,
                        const std::function<float(const DataNode&)>& readValue);

/// Keys with numbers for values, or one number for a constant.
void ReadValue(AnimationCurve& curve, const DataNode& node, LoadContext& context);

}  // namespace hedgelight
