#pragma once

#include <optional>
#include <string_view>

namespace hedgelight {

/// Reads all of `text` as an optional minus sign, digits, a point and an exponent, under any
/// locale. What is too large for a double gives an infinity, and what is too small gives zero.
std::optional<double> ReadDecimal(std::string_view text);

}  // namespace hedgelight
