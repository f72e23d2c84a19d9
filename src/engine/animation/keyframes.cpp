/*
 * Turns maps of times and values into curves, and folds a running time into a curve's length. A
 * lone number becomes a constant with one key at 0; a map goes to ReadKeys, which gathers the keys
 * and then lets ApplyEase set their tangents.
 */
#include "engine/animation/keyframes.h"

#include "engine/math/mathf.h"
#include "engine/scene/data_node.h"

namespace hedgelight {
namespace {

enum class Ease { Linear, Smooth, In, Out, Step };
constexpr std::string_view kEaseNames = "Linear Smooth In Out Step";

// Smooth leaves the curve as it was built; the others start from straight lines. From 0 at time 0
// to 3 at time 1 the slope is 3, so In leaves the first key at 0 and reaches the second at 6.
void ApplyEase(AnimationCurve& curve, Ease ease) {
  if (ease == Ease::Smooth) return;
  curve.Straighten();
  // A parabola is level at one end and twice as steep as the straight line at the other.
  for (Keyframe& key : curve.keys) {
    if (ease == Ease::In) key = {key.time, key.value, 2 * key.inTangent, 0};
    if (ease == Ease::Out) key = {key.time, key.value, 0, 2 * key.outTangent};
    if (ease == Ease::Step) key.outTangent = Mathf::Infinity;
  }
}

}  // namespace

float Wrap(float time, float length, WrapMode mode) {
  switch (mode) {
    case WrapMode::Loop:
      return Mathf::Repeat(time, length);
    case WrapMode::PingPong:
      return Mathf::PingPong(time, length);
    case WrapMode::Once:
      break;
  }
  return Mathf::Clamp(time, 0.0f, length);
}

AnimationCurve ReadKeys(const DataNode& node,
                        const std::function<float(const DataNode&)>& readValue) {
  AnimationCurve curve;
  Ease ease = Ease::Linear;
  for (const DataNode& entry : node.AsMap()) {
    if (entry.key() == "ease") {
      ease = static_cast<Ease>(entry.AsChoice(kEaseNames));
      continue;
    }
    const DataNode time = entry.WithText(entry.key());
    // An equal time is turned down too, so that no two keys share one.
    if (time.AsFloat() < 0 || (!curve.keys.empty() && time.AsFloat() <= curve.keys.back().time))
      time.Expected("times that rise from 0");
    curve.keys.push_back({time.AsFloat(), readValue(entry)});
  }
  if (curve.keys.empty()) node.Expected("keys such as {0: 1, 0.5: 2}");
  // Waits for the loop to end, since `ease` may stand anywhere in the map.
  ApplyEase(curve, ease);
  return curve;
}

void ReadValue(AnimationCurve& curve, const DataNode& node, LoadContext&) {
  curve =
      node.IsScalar() ? AnimationCurve{{{0, node.AsFloat()}}} : ReadKeys(node, &DataNode::AsFloat);
}

}  // namespace hedgelight
