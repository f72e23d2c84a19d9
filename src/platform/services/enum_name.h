#pragma once

#include <cstddef>
#include <string_view>

namespace hedgelight {

/// The name of an enumerator numbered from 0, or "?" for a value that has none.
template <class Enum, std::size_t N>
constexpr std::string_view EnumName(Enum value, const std::string_view (&names)[N]) {
  const auto index = static_cast<std::size_t>(value);
  return index < N ? names[index] : "?";
}

}  // namespace hedgelight
