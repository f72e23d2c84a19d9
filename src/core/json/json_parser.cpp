#include <array>
#include <vector>

#include "core/json/json_node.h"
#include "core/json/json_scalars.h"
#include "platform/json_value/json_unicode.h"

namespace hedgelight {
namespace {

using CharacterSet = std::array<bool, 256>;

constexpr CharacterSet SetOf(std::string_view characters) {
  CharacterSet set{};
  for (const char c : characters) set[static_cast<unsigned char>(c)] = true;
  return set;
}

constexpr CharacterSet kSpecialInQuotes = SetOf("\"\\\r\n");
constexpr CharacterSet kSpecialOutsideQuotes = SetOf("\"\\\r\n\t {}[]:,");

/// One pass from left to right, without recursion. There is no grammar: characters gather into a
/// token, a colon makes it the key, and a comma or closing bracket makes it a value.
class Parser {
 public:
  explicit Parser(std::string_view text) : rest_(text) {}

  JsonNode Run() {
    while (GatherUpTo(kSpecialOutsideQuotes)) {
      switch (Take()) {
        case '{':
          Open(JsonObject());
          break;
        case '[':
          Open(JsonArray());
          break;
        case '}':
        case ']':
          Close();
          break;
        case ':':
          FinishKey();
          break;
        case ',':
          FinishValue();
          break;
        case '"':
          ReadQuoted();
          break;
        case '\\':
          RequireEscapedCharacter();
          TakeCodePoint(rest_);
          break;
        default:  // White space.
          break;
      }
    }
    return current_;
  }

  /// Whether the text held one container, and it closed.
  bool Whole() const { return open_.empty() && roots_ == 1; }

 private:
  char Take() {
    const char c = rest_.front();
    rest_.remove_prefix(1);
    return c;
  }

  /// Adds ordinary characters to the token. False when the text ends first.
  bool GatherUpTo(const CharacterSet& special) {
    std::size_t length = 0;
    while (length < rest_.size() && !special[static_cast<unsigned char>(rest_[length])]) ++length;
    if (length > 0) token_.append(rest_.data(), length);
    rest_.remove_prefix(length);
    return !rest_.empty();
  }

  void Open(JsonNode container) {
    if (open_.empty()) ++roots_;
    if (!current_.IsNothing()) current_.Add(key_, container);
    key_.clear();
    token_.clear();
    current_ = container;
    open_.push_back(std::move(container));
  }

  void Close() {
    if (open_.empty()) throw JsonError("The JSON text has too many closing brackets");
    FinishValue();
    open_.pop_back();
    if (!open_.empty()) current_ = open_.back();
  }

  void FinishKey() {
    key_.swap(token_);
    token_.clear();
    quoted_ = false;
  }

  /// A value outside every container is dropped.
  void FinishValue() {
    if ((quoted_ || !token_.empty()) && !current_.IsNothing()) current_.Add(key_, ParseElement());
    key_.clear();
    token_.clear();
    quoted_ = false;
  }

  JsonNode ParseElement() const {
    if (quoted_) return token_;
    if (const auto number = ReadJsonNumber(token_)) return *number;
    if (SpellsJsonWord(token_, "true")) return true;
    if (SpellsJsonWord(token_, "false")) return false;
    if (SpellsJsonWord(token_, "null")) return JsonNull::Create();
    return token_;
  }

  /// Raw line breaks between the quotation marks are dropped.
  void ReadQuoted() {
    quoted_ = true;
    while (GatherUpTo(kSpecialInQuotes)) {
      const char c = Take();
      if (c == '"') return;
      if (c == '\\') ReadEscape();
    }
    throw JsonError("The JSON text has unbalanced quotation marks");
  }

  void RequireEscapedCharacter() const {
    if (rest_.empty()) throw JsonError("The JSON text ends in a backslash");
  }

  void ReadEscape() {
    constexpr std::string_view kLetters = "bfnrt";
    constexpr std::string_view kMeanings = "\b\f\n\r\t";
    RequireEscapedCharacter();
    const char c = Take();
    if (c == 'u') return AppendUtf16Unit(token_, TakeHexUnit());
    const std::size_t letter = kLetters.find(c);
    token_ += letter == std::string_view::npos ? c : kMeanings[letter];
  }

  char16_t TakeHexUnit() {
    if (const std::optional<char16_t> unit = TakeUtf16Unit(rest_)) return *unit;
    throw JsonError("The JSON text has a \\u without four hexadecimal digits");
  }

  std::string_view rest_;
  std::vector<JsonNode> open_;
  JsonNode current_;  ///< The innermost open container, or the one closed last.
  std::string key_;
  std::string token_;
  bool quoted_ = false;
  int roots_ = 0;  ///< Containers opened while none was open.
};

}  // namespace

JsonNode JsonNode::Parse(std::string_view text) { return Parser(text).Run(); }

JsonNode JsonNode::ParseWhole(std::string_view text) {
  Parser parser(text);
  JsonNode root = parser.Run();
  if (!root.IsNothing() && !parser.Whole()) {
    throw JsonError("The JSON text ends inside a container, or holds more than one");
  }
  return root;
}

}  // namespace hedgelight
