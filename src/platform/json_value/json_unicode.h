#pragma once

// Between UTF-8 and the 16-bit units of `\u` escapes. A surrogate half that has no partner is kept
// in memory as the three bytes its number would take, so that it can be written back as it came.

#include <optional>
#include <string>
#include <string_view>

namespace hedgelight {

/// The first of a surrogate's three bytes, and of some proper characters too.
inline constexpr char kSurrogateLeadByte = '\xED';

/// Takes the four hexadecimal digits of an escape off `text`, if it starts with four.
std::optional<char16_t> TakeUtf16Unit(std::string_view& text);

/// A low surrogate joins a high one at the end of `text` to make one character.
void AppendUtf16Unit(std::string& text, char16_t unit);

/// Takes the first character off `text`, which is not empty. A stray byte gives U+FFFD.
char32_t TakeCodePoint(std::string_view& text);

/// One `\uXXXX`, or two for a character beyond 16 bits.
void AppendUnicodeEscape(std::string& out, char32_t code);

constexpr bool IsSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }

}  // namespace hedgelight
