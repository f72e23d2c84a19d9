
#include "platform/json_value/json_unicode.h"
#include "platform/json_value/json_value.h"

namespace hedgelight {
namespace {

// A character and the letter that stands for it after a backslash have the same position.
constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t/";
constexpr std::string_view kLetters = "\"\\bfnrt/";

/// Takes the escape that `text` starts with and appends what it stands for, if it is a known one.
bool TakeEscape(std::string_view& text, std::string& out) {
  if (text.size() < 2 || text[0] != '\\') return false;
  if (const std::size_t known = kLetters.find(text[1]); known != std::string_view::npos) {
    out += kEscaped[known];
    text.remove_prefix(2);
    return true;
  }
  std::string_view rest = text.substr(2);
  const std::optional<char16_t> unit = text[1] == 'u' ? TakeUtf16Unit(rest) : std::nullopt;
  if (!unit) return false;
  AppendUtf16Unit(out, *unit);
  text = rest;
  return true;
}

}  // namespace

std::string JsonValue::EscapeText(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    const std::string_view rest = text;
    const std::size_t known = kEscaped.find(text.front());
    const char32_t code = TakeCodePoint(text);
    if (known != std::string_view::npos && code != '/') {
      out += {'\\', kLetters[known]};
    } else if (code < ' ' || IsSurrogate(code)) {
      AppendUnicodeEscape(out, code);
    } else {
      out += rest.substr(0, rest.size() - text.size());
    }
  }
  return out;
}

std::string JsonValue::UnescapeText(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    if (TakeEscape(text, out)) continue;
    out += text.front();
    text.remove_prefix(1);
  }
  return out;
}

}  // namespace hedgelight
