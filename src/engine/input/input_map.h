#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_feed.h"
#include "engine/scene/asset.h"

namespace hedgelight {

template <class T>
class TypeInfo;

/// What moves an axis by degrees.
enum class AnalogSource {
  None,
  LeftStickX,
  LeftStickY,
  RightStickX,
  RightStickY,
  MouseX,
  MouseY,
  Wheel
};
constexpr std::string_view EnumNames(AnalogSource) {
  return "None LeftStickX LeftStickY RightStickX RightStickY MouseX MouseY Wheel";
}

/// A named axis. Of its keys and its analogue source, the one pushed furthest counts.
struct InputAxis {
  std::string name;
  std::vector<KeyCode> negative;
  std::vector<KeyCode> positive;
  AnalogSource analog = AnalogSource::None;
  float deadZone = 0.25f;  ///< A stick tilted less than this, in any direction, is at rest.
  float fullTilt = 0.9f;   ///< From here on it reads exactly 1, which a worn stick can still reach.
  float sensitivity = 1.0f;  ///< Per pixel of the mouse or notch of the wheel.

  static void Describe(TypeInfo<InputAxis>& type);

  float FromPad(const std::array<float, kPadAxisCount>& axes) const;
  float FromMouse(Vector2 movement, Vector2 wheel) const;
};

struct InputButton {
  std::string name;
  std::vector<KeyCode> keys;

  static void Describe(TypeInfo<InputButton>& type);
};

/// The named axes and buttons of tables/input.yaml.
struct InputMap {
  static constexpr AssetKind kAsset{"tables", ".yaml"};

  std::vector<InputAxis> axes;
  std::vector<InputButton> buttons;

  static void Describe(TypeInfo<InputMap>& type);

  /// Both throw for a name that the table lacks.
  const InputAxis& Axis(std::string_view name) const;
  const std::vector<KeyCode>& Button(std::string_view name) const;
};

}  // namespace hedgelight
