/*
 * Turns a whole text into a double with `std::from_chars`, and works out from the digits and the
 * exponent whether a number out of range becomes an infinity or a zero.
 */
#include "platform/json_value/json_decimal.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace hedgelight {
namespace {

/// For a well-formed number that no double can hold: whether it is too large, not too small.
bool IsHuge(std::string_view number) {
  const std::string_view digits = number.substr(0, number.find_first_of("eE"));
  const std::string_view exponent = number.substr(digits.size());
  // A double, since the exponent may have more digits than an integer can hold.
  double power = 0;
  for (const char c : exponent) {
    if (c >= '0' && c <= '9') power = power * 10 + (c - '0');
  }
  if (exponent.find('-') != std::string_view::npos) power = -power;
  const auto point = static_cast<double>(std::min(digits.find('.'), digits.size()));
  const auto leadingDigit = static_cast<double>(digits.find_first_of("123456789"));
  // `-1e400` gives 2 - 1 + 400, so it is huge; `0.01e-400` gives 1 - 3 - 400, so it is not.
  return point - leadingDigit + power > 0;
}

}  // namespace

std::optional<double> ReadDecimal(std::string_view text) {
  double number = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error == std::errc::invalid_argument || stop != end) return std::nullopt;
  if (error != std::errc::result_out_of_range) return number;
  // When out of range, `from_chars` leaves `number` unchanged, so the result is chosen here.
  const double size = IsHuge(text) ? std::numeric_limits<double>::infinity() : 0.0;
  return text.starts_with('-') ? -size : size;
}

}  // namespace hedgelight
