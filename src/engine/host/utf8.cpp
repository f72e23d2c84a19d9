/*
 * Decodes and encodes UTF-8 one code point at a time. `Next` and `Append` do the byte work, and
 * counting, cutting and case mapping are loops over `Next`, so they all treat malformed input
 * alike.
 */
#include "engine/host/utf8.h"

#include <bit>

namespace hedgelight::Utf8 {
namespace {

/// The lowest character that needs one, two, three and four bytes.
constexpr char32_t kLowestOfSize[] = {0, 0x80, 0x800, 0x10000};
constexpr char32_t kCaseDistance = 'a' - 'A';

bool IsCharacter(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// The multiplication sign sits among the Latin-1 capitals but has no lower case.
bool IsCapital(char32_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= U'À' && c <= U'Þ' && c != U'×');
}

std::string Map(std::string_view text, char32_t (*change)(char32_t)) {
  std::string changed;
  for (std::size_t offset = 0; offset < text.size();) Append(changed, change(Next(text, offset)));
  return changed;
}

}  // namespace

// The lead byte's leading one bits give the length: none for ASCII, one for a stray following
// byte. C3 A9 has two, so 3 from the lead and 0x29 from the next byte make 0xE9. On failure
// `offset` stays just past the lead, and the bytes after it are read afresh.
char32_t Next(std::string_view text, std::size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset++]);
  const int size = std::countl_one(lead);
  if (size == 0) return lead;
  if (size == 1 || size > 4) return kReplacement;

  char32_t character = lead & (0x7F >> size);
  std::size_t end = offset;
  for (int i = 1; i < size; ++i, ++end) {
    if (end == text.size() || (text[end] & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text[end] & 0x3F);
  }
  // Refuses a character written in more bytes than it needs, such as C0 80 for zero, as well as
  // surrogates.
  if (character < kLowestOfSize[size - 1] || !IsCharacter(character)) return kReplacement;
  offset = end;
  return character;
}

// The reverse of `Next`: 0xE9 needs one following byte, so it becomes C3 A9.
void Append(std::string& text, char32_t character) {
  constexpr unsigned char kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
  if (!IsCharacter(character)) character = kReplacement;
  int following = 3;
  while (character < kLowestOfSize[following]) --following;
  text += static_cast<char>(kLeadBits[following] | character >> 6 * following);
  while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
}

std::size_t Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t offset = 0; offset < text.size(); ++count) Next(text, offset);
  return count;
}

std::string_view Prefix(std::string_view text, std::size_t count) {
  std::size_t offset = 0;
  for (; count > 0 && offset < text.size(); --count) Next(text, offset);
  return text.substr(0, offset);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

std::string ToLower(std::string_view text) {
  return Map(text, [](char32_t c) -> char32_t { return IsCapital(c) ? c + kCaseDistance : c; });
}

std::string ToUpper(std::string_view text) {
  return Map(text, [](char32_t c) -> char32_t {
    // Below 0x20 the unsigned subtraction wraps to a huge value, which is no capital, so control
    // characters stay as they are.
    return IsCapital(c - kCaseDistance) ? c - kCaseDistance : c;
  });
}

}  // namespace hedgelight::Utf8
