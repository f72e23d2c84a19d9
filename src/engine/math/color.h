#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/mathf.h"

namespace hedgelight {

/// Channels in 0..1, not premultiplied. Opaque unless an alpha is given.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  static const Color white, black, gray, clear, red, green, blue, yellow, cyan, magenta;

  /// Reads "RGB", "RGBA", "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
  static std::optional<Color> FromHex(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  static constexpr Color Lerp(Color from, Color to, float t) {
    return {Mathf::Lerp(from.r, to.r, t), Mathf::Lerp(from.g, to.g, t),
            Mathf::Lerp(from.b, to.b, t), Mathf::Lerp(from.a, to.a, t)};
  }

  /// Tints one colour by another.
  friend constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color Color::white{1, 1, 1};
inline constexpr Color Color::black{0, 0, 0};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::clear{0, 0, 0, 0};
inline constexpr Color Color::red{1, 0, 0};
inline constexpr Color Color::green{0, 1, 0};
inline constexpr Color Color::blue{0, 0, 1};
inline constexpr Color Color::yellow{1, 235.0f / 255, 4.0f / 255};
inline constexpr Color Color::cyan{0, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1};

std::string ToString(Color color);

}  // namespace hedgelight
