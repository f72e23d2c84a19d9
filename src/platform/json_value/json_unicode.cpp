/*
 * Converts between UTF-8 text and the 16-bit units of JSON escapes. Reading goes from
 * `TakeUtf16Unit` to `AppendUtf16Unit`, writing from `TakeCodePoint` to `AppendUnicodeEscape`.
 * Both ways rely on the same three-byte form for a surrogate half without a partner, which
 * `LeadingSurrogate` recognises.
 */
#include "platform/json_value/json_unicode.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/host/utf8.h"

namespace hedgelight {
namespace {

constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kFirstPairedCode = 0x10000;
constexpr int kBitsPerSurrogate = 10;
constexpr std::size_t kBytesPerSurrogate = 3;
constexpr int kBitsPerTrailByte = 6;
constexpr std::size_t kDigitsPerUnit = 4;

bool IsTrailByte(char byte) { return (byte & 0xC0) == 0x80; }
char TrailByte(char32_t bits) { return static_cast<char>(0x80 | (bits & 0x3F)); }

/// The lone surrogate that `text` starts with, if it does.
std::optional<char32_t> LeadingSurrogate(std::string_view text) {
  if (text.size() < kBytesPerSurrogate || text[0] != kSurrogateLeadByte) return std::nullopt;
  if (!IsTrailByte(text[1]) || !IsTrailByte(text[2])) return std::nullopt;
  // ED A0 BD gives 0xD000 + 0x800 + 0x3D, the surrogate 0xD83D. ED 9F BF gives 0xD7FF, a proper
  // character, hence the range check below.
  const char32_t code = 0xD000 | (text[1] & 0x3F) << kBitsPerTrailByte | (text[2] & 0x3F);
  return IsSurrogate(code) ? std::optional(code) : std::nullopt;
}

}  // namespace

std::optional<char16_t> TakeUtf16Unit(std::string_view& text) {
  if (text.size() < kDigitsPerUnit) return std::nullopt;
  std::uint16_t unit = 0;
  const char* const end = text.data() + kDigitsPerUnit;
  // Parsing stops at the first character that is no hexadecimal digit, so `12G4` is refused and
  // `text` stays whole.
  if (std::from_chars(text.data(), end, unit, 16).ptr != end) return std::nullopt;
  text.remove_prefix(kDigitsPerUnit);
  return unit;
}

void AppendUtf16Unit(std::string& text, char16_t unit) {
  if (!IsSurrogate(unit)) return Utf8::Append(text, unit);

  // Where the last three bytes start, or 0 in a shorter text. The lead byte cannot occur inside
  // another UTF-8 character, so a match there is a real half.
  const std::size_t tail = text.size() - std::min(text.size(), kBytesPerSurrogate);
  const std::optional<char32_t> before = LeadingSurrogate(std::string_view(text).substr(tail));
  if (before && *before < kFirstLowSurrogate && unit >= kFirstLowSurrogate) {
    // For 0xD83D and then 0xDE00 this is 0x3D << 10, or 0xF400, and the character is 0x10000 +
    // 0xF400 + 0x200 = 0x1F600.
    const char32_t highBits = (*before - kFirstHighSurrogate) << kBitsPerSurrogate;
    text.resize(tail);
    Utf8::Append(text, kFirstPairedCode + highBits + (unit - kFirstLowSurrogate));
  } else {
    text += {kSurrogateLeadByte, TrailByte(unit >> kBitsPerTrailByte), TrailByte(unit)};
  }
}

char32_t TakeCodePoint(std::string_view& text) {
  const std::optional<char32_t> surrogate = LeadingSurrogate(text);
  std::size_t length = surrogate ? kBytesPerSurrogate : 0;
  const char32_t code = surrogate ? *surrogate : Utf8::Next(text, length);
  text.remove_prefix(length);
  return code;
}

void AppendUnicodeEscape(std::string& out, char32_t code) {
  if (code >= kFirstPairedCode) {
    const char32_t bits = code - kFirstPairedCode;
    // 0x1F600 leaves the bits 0xF600, which give 0xD83D here and 0xDE00 below. A half is under
    // 0x10000, so the recursion goes one level deep.
    AppendUnicodeEscape(out, kFirstHighSurrogate + (bits >> kBitsPerSurrogate));
    code = kFirstLowSurrogate + bits % (1 << kBitsPerSurrogate);
  }
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += "0123456789ABCDEF"[code >> shift & 0xF];
}

}  // namespace hedgelight
