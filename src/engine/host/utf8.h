#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// A "character" here is one code point.
namespace hedgelight::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// Reads the character at byte `offset`, which must be inside `text`, and steps past it. A
/// malformed byte reads as `kReplacement`.
char32_t Next(std::string_view text, std::size_t& offset);

/// Appends `kReplacement` for a surrogate or a value beyond Unicode.
void Append(std::string& text, char32_t character);

std::size_t Length(std::string_view text);

/// The first `count` characters, or all of a shorter text.
std::string_view Prefix(std::string_view text, std::size_t count);

std::string_view WithoutByteOrderMark(std::string_view text);

/// These change the case of ASCII and Latin-1 letters, and leave the rest.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

}  // namespace hedgelight::Utf8
