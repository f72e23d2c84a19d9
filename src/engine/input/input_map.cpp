/*
 * Looks up named axes and buttons and turns raw device values into axis values. An axis has one
 * analogue source, so FromPad answers for the stick sources, FromMouse for the mouse and wheel,
 * and each gives 0 for the other's. InputState::Read can therefore ask both and keep the stronger.
 * The Describe functions pair each member with a field name.
 */
#include "engine/input/input_map.h"

#include <algorithm>
#include <stdexcept>

#include "engine/host/format.h"
#include "engine/scene/type_info.h"

namespace hedgelight {
namespace {

template <class Entry>
const Entry& Named(const std::vector<Entry>& entries, std::string_view kind,
                   std::string_view name) {
  // The first of two entries with the same name wins.
  const auto found = std::ranges::find(entries, name, &Entry::name);
  if (found != entries.end()) return *found;
  throw std::invalid_argument(Format("tables/input.yaml has no {} \"{}\"", kind, name));
}

}  // namespace

void InputAxis::Describe(TypeInfo<InputAxis>& type) {
  type.Field("name", &InputAxis::name)
      .Field("negative", &InputAxis::negative)
      .Field("positive", &InputAxis::positive)
      .Field("analog", &InputAxis::analog)
      .Field("deadZone", &InputAxis::deadZone)
      .Field("fullTilt", &InputAxis::fullTilt)
      .Field("sensitivity", &InputAxis::sensitivity);
}

float InputAxis::FromPad(const std::array<float, kPadAxisCount>& axes) const {
  // The dead zone is round, so that a stick's direction does not snap to the nearest axis.
  const auto shaped = [&](PadAxis along, PadAxis across) {
    const Vector2 stick{axes[static_cast<int>(along)], axes[static_cast<int>(across)]};
    // Even with a dead zone of 0 this returns early for a centred stick, which has no direction to
    // normalise.
    if (stick.magnitude() <= deadZone) return 0.0f;
    // Rescales so that the value starts from 0 at the edge of the dead zone. With the defaults, a
    // stick at (0.3, 0.4) has magnitude 0.5 and tilt 0.25 / 0.65 = 0.38, and reads 0.6 * 0.38 =
    // 0.23.
    const float tilt =
        (stick.magnitude() - deadZone) / Mathf::Max(fullTilt - deadZone, kVectorEpsilon);
    return std::clamp(stick.normalized().x * tilt, -1.0f, 1.0f);
  };
  switch (analog) {
    case AnalogSource::LeftStickX:
      return shaped(PadAxis::LeftX, PadAxis::LeftY);
    case AnalogSource::LeftStickY:
      return shaped(PadAxis::LeftY, PadAxis::LeftX);
    case AnalogSource::RightStickX:
      return shaped(PadAxis::RightX, PadAxis::RightY);
    case AnalogSource::RightStickY:
      return shaped(PadAxis::RightY, PadAxis::RightX);
    default:
      return 0.0f;
  }
}

// Unlike a stick, these are not clamped: 10 pixels at sensitivity 0.5 read as 5.
float InputAxis::FromMouse(Vector2 movement, Vector2 wheel) const {
  switch (analog) {
    case AnalogSource::MouseX:
      return movement.x * sensitivity;
    case AnalogSource::MouseY:
      return movement.y * sensitivity;
    case AnalogSource::Wheel:
      return wheel.y * sensitivity;
    default:
      return 0.0f;
  }
}

void InputButton::Describe(TypeInfo<InputButton>& type) {
  type.Field("name", &InputButton::name).Field("keys", &InputButton::keys);
}

void InputMap::Describe(TypeInfo<InputMap>& type) {
  type.Field("axes", &InputMap::axes).Field("buttons", &InputMap::buttons);
}

const InputAxis& InputMap::Axis(std::string_view name) const { return Named(axes, "axis", name); }

const std::vector<KeyCode>& InputMap::Button(std::string_view name) const {
  return Named(buttons, "button", name).keys;
}

}  // namespace hedgelight
