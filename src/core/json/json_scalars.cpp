/*
 * Turns the text of numbers and bools into values, and numbers back into text. Reading a number
 * trims it, takes off the sign and tries the cheapest way first, leaving fractions, exponents and
 * long numbers to the general decimal reader. Text that does not fit gives no value, so the caller
 * can try another reading.
 */
#include "core/json/json_scalars.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/host/format.h"
#include "platform/json_value/json_decimal.h"

namespace hedgelight {
namespace {

constexpr int kSignificantDigits = 15;
// With 15 significant digits the general form switches to an exponent here: 999999999999999 is
// written whole, 1e15 as 1E+15.
constexpr double kFirstScientificNumber = 1e15;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::string_view kNotANumberWord = "NaN";
constexpr std::string_view kInfinityWord = "Infinity";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Takes a sign off the front of `text` and returns it as 1 or -1.
double TakeSign(std::string_view& text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  return negative ? -1 : 1;
}

/// Most numbers in a save are small and whole, and need none of the general reader's care.
std::optional<double> ReadShortInteger(std::string_view text) {
  // Fifteen digits stay below 2^53, so the sum cannot overflow and its conversion to double is
  // exact.
  if (text.empty() || text.size() > kSignificantDigits) return std::nullopt;
  std::int64_t whole = 0;
  for (const char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    whole = whole * 10 + (c - '0');
  }
  return static_cast<double>(whole);
}

std::string WithoutGroupCommas(std::string_view text) {
  std::string plain(text);
  // Only commas before the first point or exponent go: 1,234.5 becomes 1234.5, but 1.2,3 keeps its
  // comma. Without either, the search gives npos, which the minimum turns into the end.
  const auto groupsEnd = plain.begin() + std::min(text.find_first_of(".eE"), text.size());
  plain.erase(std::remove(plain.begin(), groupsEnd, ','), groupsEnd);
  return plain;
}

std::optional<double> ReadUnsigned(std::string_view text) {
  if (const auto whole = ReadShortInteger(text)) return whole;
  if (text == kInfinityWord) return kInfinity;
  // One sign is already gone, so this turns away a second one, as in --5.
  if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return std::nullopt;
  if (text.find(',') != std::string_view::npos) return ReadDecimal(WithoutGroupCommas(text));
  return ReadDecimal(text);
}

}  // namespace

std::optional<double> ReadJsonNumber(std::string_view text) {
  text = Trim(text);
  if (text == kNotANumberWord) return std::numeric_limits<double>::quiet_NaN();
  const double sign = TakeSign(text);
  const std::optional<double> magnitude = ReadUnsigned(text);
  if (!magnitude) return std::nullopt;
  return sign * *magnitude;
}

void AppendJsonNumber(std::string& out, double number) {
  if (!std::isfinite(number)) {
    if (number < 0) out += '-';
    out += std::isnan(number) ? kNotANumberWord : kInfinityWord;
    return;
  }

  char digits[32];
  char* end = nullptr;
  // Converting a double beyond the integer's range is undefined, so large numbers get 0 instead,
  // which they cannot equal, and take the general form below.
  const auto whole =
      std::abs(number) < kFirstScientificNumber ? static_cast<std::int64_t>(number) : 0;
  if (number == static_cast<double>(whole)) {
    end = std::to_chars(digits, std::end(digits), whole).ptr;
  } else {
    constexpr auto kForm = std::chars_format::general;
    end = std::to_chars(digits, std::end(digits), number, kForm, kSignificantDigits).ptr;
    std::replace(digits, end, 'e', 'E');
  }
  out.append(digits, static_cast<std::size_t>(end - digits));
}

std::optional<bool> ReadJsonBool(std::string_view text) {
  text = Trim(text);
  if (SpellsJsonWord(text, "true")) return true;
  if (SpellsJsonWord(text, "false")) return false;
  return std::nullopt;
}

bool SpellsJsonWord(std::string_view text, std::string_view word) {
  // The word must be in lower-case letters. TRUE matches true, but tru does not, as the lengths
  // must agree too.
  return std::equal(text.begin(), text.end(), word.begin(), word.end(),
                    [](char c, char lower) { return c == lower || c == lower - 'a' + 'A'; });
}

}  // namespace hedgelight
