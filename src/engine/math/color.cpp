/*
 * Turns hexadecimal text into colour channels and prints colours with three decimals.
 */
#include "engine/math/color.h"

#include <fmt/core.h>

#include <charconv>

namespace hedgelight {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  const bool isShort = text.size() == 3 || text.size() == 4;
  if (!isShort && text.size() != 6 && text.size() != 8) return std::nullopt;

  const size_t digits = isShort ? 1 : 2;
  // A short digit is divided by 15, so "8" gives 8 / 15, the same 0.533 as "88" with 136 / 255.
  const float full = isShort ? 0xF : 0xFF;
  Color color;
  for (float* channel : {&color.r, &color.g, &color.b, &color.a}) {
    // Text without alpha runs out here, which leaves `a` at its default of 1.
    if (text.empty()) break;
    unsigned value = 0;
    const char* end = text.data() + digits;
    if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
    *channel = static_cast<float>(value) / full;
    text.remove_prefix(digits);
  }
  return color;
}

std::string ToString(Color color) {
  return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

}  // namespace hedgelight
