#include "core/json/json_unicode.h"

#include <bit>

namespace hedgelight {
namespace {

constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kFirstPairedCode = 0x10000;
constexpr char32_t kLastCode = 0x10FFFF;
constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr int kBitsPerSurrogate = 10;
constexpr std::size_t kBytesPerSurrogate = 3;
constexpr int kBitsPerTrailByte = 6;

void AppendUtf8(std::string& text, char32_t code) {
  constexpr unsigned char kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  // 0x20AC passes two of the tests, so it gets a lead byte and two trail bytes: E2 82 AC.
  int trailBytes = (code >= 0x80) + (code >= 0x800) + (code >= kFirstPairedCode);
  text += static_cast<char>(kLeadMarks[trailBytes] | code >> (kBitsPerTrailByte * trailBytes));
  while (trailBytes-- > 0) {
    text += static_cast<char>(0x80 | (code >> (kBitsPerTrailByte * trailBytes) & 0x3F));
  }
}

}  // namespace

void AppendUtf16Unit(std::string& text, char16_t unit) {
  char32_t code = unit;
  if (IsSurrogate(code) && code >= kFirstLowSurrogate && text.size() >= kBytesPerSurrogate) {
    std::string_view tail = std::string_view(text).substr(text.size() - kBytesPerSurrogate);
    const char32_t high = TakeCodePoint(tail);
    if (IsSurrogate(high) && high < kFirstLowSurrogate) {
      text.resize(text.size() - kBytesPerSurrogate);
      // 0xD83D followed by 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      code = kFirstPairedCode + ((high - kFirstHighSurrogate) << kBitsPerSurrogate) +
             (code - kFirstLowSurrogate);
    }
  }
  AppendUtf8(text, code);
}

// Needs at least one byte in `text`.
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The number of leading one bits is the length of the sequence. A single one marks a stray trail
  // byte.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacementCharacter;

  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks a sequence is not consumed: E2 28 yields U+FFFD and leaves the `(` for
    // the next call.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
    code = code << kBitsPerTrailByte | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code <= kLastCode ? code : kReplacementCharacter;
}

void AppendUnicodeEscape(std::string& out, char32_t code) {
  if (code >= kFirstPairedCode) {
    const char32_t bits = code - kFirstPairedCode;
    // This half is below 0x10000, so the recursion goes only one level deep.
    AppendUnicodeEscape(out, kFirstHighSurrogate + (bits >> kBitsPerSurrogate));
    code = kFirstLowSurrogate + bits % (1 << kBitsPerSurrogate);
  }
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += "0123456789ABCDEF"[code >> shift & 0xF];
}

}  // namespace hedgelight
