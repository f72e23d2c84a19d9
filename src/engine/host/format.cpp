/*
 * Fills text patterns through fmt and converts between numbers and text independently of the
 * locale. AppendFormatted walks the pattern and hands each braced field to AppendField, which
 * picks the argument and has AppendValue append it, or undoes the attempt so that the field stays
 * as literal text. For the player, the decimal point is then swapped for one separator shared by
 * the whole process.
 */
#include "engine/host/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <locale>
#include <stdexcept>

namespace hedgelight {
namespace {

char LocaleDecimalSeparator() {
  try {
    return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
  } catch (const std::runtime_error&) {
    return '.';  // The environment names a locale that is not installed.
  }
}

// The locale is asked on the first call only. Returning a reference lets SetPlayerDecimalSeparator
// overwrite the same variable.
char& DecimalSeparator() {
  static char separator = LocaleDecimalSeparator();
  return separator;
}

/// `options` is a placeholder's tail from its colon on, or empty.
template <class T>
void AppendValue(std::string& out, std::string_view options, const T& value) {
  fmt::memory_buffer pattern;
  // Doubled braces print as single ones, so options of ":.2f" give the pattern "{:.2f}", and empty
  // options give "{}".
  fmt::format_to(std::back_inserter(pattern), "{{{}}}", options);
  fmt::vformat_to(std::back_inserter(out), {pattern.data(), pattern.size()},
                  fmt::make_format_args(value));
}

// The object is text by the time fmt sees it, so string options such as a width apply, while
// ":.2f" throws.
void AppendValue(std::string& out, std::string_view options,
                 const FormatArgument::Deferred& value) {
  AppendValue(out, options, value.print(value.object));
}

bool IsFraction(const FormatArgument& argument) {
  return std::holds_alternative<float>(argument.value) ||
         std::holds_alternative<double>(argument.value);
}

/// `field` is what stands between the braces. False if it names no argument or does not suit it.
bool AppendField(std::string& out, std::string_view field, FormatArguments arguments,
                 int& nextIndex, NumberStyle style) {
  const std::size_t colon = std::min(field.find(':'), field.size());
  // An empty field, or one that begins with its colon, takes the next argument in turn. "1:.2f"
  // takes argument 1 and leaves the turn as it was. A name that is no number becomes -1 and is
  // refused below.
  const int index = colon == 0 ? nextIndex++ : ParseInt(field.substr(0, colon)).value_or(-1);
  if (index < 0 || index >= std::ssize(arguments)) return false;

  const FormatArgument& argument = arguments.begin()[index];
  const std::size_t start = out.size();
  try {
    std::visit([&](const auto& value) { AppendValue(out, field.substr(colon), value); },
               argument.value);
  } catch (const fmt::format_error&) {
    out.resize(start);
    return false;
  }
  if (style == NumberStyle::Player && IsFraction(argument)) {
    // Starting at this value's own text spares the points in the pattern and in earlier values.
    std::replace(out.begin() + start, out.end(), '.', DecimalSeparator());
  }
  return true;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars accepts a minus but no plus. The plus of "+-5" is kept so that the text is refused,
  // not read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // "12px" parses as 12 but stops before the end, so it gives nothing.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

template <class T>
std::string Print(T value) {
  char digits[32];
  return {digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr};
}

}  // namespace

void AppendFormatted(std::string& out, std::string_view pattern, FormatArguments arguments,
                     NumberStyle style) {
  int nextIndex = 0;
  while (!pattern.empty()) {
    std::size_t used = 1;
    const std::size_t close = pattern[0] == '{' ? pattern.find('}') : pattern.npos;
    // Tested before fields, so "{{0}}" comes out as "{0}" without using an argument.
    if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
      out += pattern[0];
      used = 2;
    } else if (close != pattern.npos &&
               AppendField(out, pattern.substr(1, close - 1), arguments, nextIndex, style)) {
      used = close + 1;
    } else {
      // Only this one character is copied; the rest of an unfilled field follows in later rounds.
      out += pattern[0];
    }
    pattern.remove_prefix(used);
  }
}

char PlayerDecimalSeparator() { return DecimalSeparator(); }
void SetPlayerDecimalSeparator(char separator) { DecimalSeparator() = separator; }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::string PrintNumber(int value) { return Print(value); }
std::string PrintNumber(std::int64_t value) { return Print(value); }
std::string PrintNumber(float value) { return Print(value); }
std::string PrintNumber(double value) { return Print(value); }

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == text.npos) return text.substr(text.size());
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

}  // namespace hedgelight
