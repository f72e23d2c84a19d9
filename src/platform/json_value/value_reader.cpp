/*
 * Turns text into a tree of values by moving one offset forward and keeping a stack of open
 * containers. Each level remembers where its current token began and its last character that was
 * not white space. A comma or closing bracket hands that range to `AddScalar`, which builds the
 * value, while a colon stores the latest quoted text as a key. Brackets at the depth limit are
 * only counted, and their text becomes a single value when the outermost one closes. The static
 * `JsonValue` functions at the end drive the reader and interpret single tokens.
 */
#include "platform/json_value/value_reader.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/host/format.h"
#include "engine/host/log.h"
#include "platform/json_value/json_decimal.h"

namespace hedgelight {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool IsWhitespace(char c) { return JsonValue::WhitespaceChars.find(c) != std::string_view::npos; }

/// The characters from `start` to `end`, both included, without the white space in front.
std::string_view Token(std::string_view text, int start, int end) {
  // Without this test a negative length would turn into a huge unsigned one and take in the rest
  // of the text.
  if (end < start) return {};
  std::string_view token = text.substr(start, end - start + 1);
  while (!token.empty() && IsWhitespace(token.front())) token.remove_prefix(1);
  return token;
}

void SetDouble(JsonValue& target, double number) {
  target.type = JsonValueType::Number;
  // Cleared here, so a caller with an integer must set the flag after calling this, as
  // `ReadNumber` does.
  target.isInteger = false;
  target.numberValue = number;
}

bool ReadNumber(JsonValue& target, std::string_view token) {
  if (token.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return false;
  if (token.starts_with('+') && !token.starts_with("+-")) token.remove_prefix(1);

  const std::optional<double> number = ReadDecimal(token);
  if (!number) return false;

  // A point or exponent makes the number a double even if its value is whole, so `5` is an integer
  // and `5.0` is not.
  if (token.find_first_of(".eE") != std::string_view::npos) {
    SetDouble(target, *number);
  } else if (const std::optional<std::int64_t> integer = ParseInt64(token)) {
    SetDouble(target, static_cast<double>(*integer));
    target.isInteger = true;
    target.integerValue = *integer;
  } else {
    // Digits alone that do not fit 64 bits become an infinity of the same sign:
    // 9223372036854775808, one above the largest value, reads as +Infinity.
    SetDouble(target, std::copysign(kInfinity, *number));
  }
  return true;
}

/// Words go by their first letter alone.
bool ReadToken(JsonValue& target, std::string_view token) {
  if (token.empty()) return false;
  switch (token.front()) {
    case '"':
      token.remove_prefix(1);
      target.type = JsonValueType::String;
      // The last character is dropped as the closing quote. For a token of one lone quote, `size()
      // - 1` wraps round to the largest value, and `substr` then gives an empty string.
      target.stringValue = JsonValue::UnescapeText(token.substr(0, token.size() - 1));
      return true;
    case 't':
    case 'f':
      target.type = JsonValueType::Bool;
      target.boolValue = token.front() == 't';
      return true;
    case 'n':
      target.type = JsonValueType::Null;
      return true;
    case 'N':
      SetDouble(target, std::numeric_limits<double>::quiet_NaN());
      return true;
    case 'I':
      SetDouble(target, kInfinity);
      return true;
    default:
      if (!token.starts_with("-I")) return ReadNumber(target, token);
      SetDouble(target, -kInfinity);
      return true;
  }
}

}  // namespace

ValueReader::ValueReader(JsonValue::Source text, JsonValue* container, const Options& options)
    : text_(text.value_or("")), options_(options), offset_(options.offset) {
  if (!container) throw std::invalid_argument("container is absent");
  // Tested before the text is, so absent text is accepted at depth zero. No level is entered,
  // which makes `done()` true at once.
  if (options.maxDepth == 0) {
    container->type = options.keepExcess ? JsonValueType::Prerendered : JsonValueType::Null;
    if (options.keepExcess) container->stringValue = text_;
    return;
  }
  if (!text) throw std::invalid_argument("text is absent");
  if (text_.empty()) return;
  if (text_.size() > std::numeric_limits<int>::max()) {
    throw std::invalid_argument("text is too long");
  }

  const int length = static_cast<int>(text_.size());
  // `endOffset_` is inclusive, hence the length minus one.
  endOffset_ = options.endOffset == JsonValue::kToEnd ? length - 1 : options.endOffset;
  if (endOffset_ >= length) throw std::invalid_argument("endOffset is beyond the text");
  EnterLevel(container, nullptr);
}

void ValueReader::EnterLevel(JsonValue* container, JsonValuePtr child) {
  // Also reached just after an opening bracket has been consumed, so a text that ends on one, such
  // as `[`, throws here with offset 1 and end 0.
  if (offset_ < 0 || offset_ > endOffset_) throw std::invalid_argument("offset is out of range");
  levels_.push_back({container, std::move(child), offset_, offset_});
  if (depth() > JsonValue::kMaxNesting) throw std::invalid_argument("text is nested too deeply");
}

void ValueReader::ReadCharacter() {
  const int index = offset_++;
  const char c = text_[index];
  if (IsWhitespace(c)) return;

  Level& level = levels_.back();
  if (c == '"') {
    ReadQuote(level, index);
  } else if (c == '\\') {
    // Steps over the escaped character, so that `\"` does not end a string.
    if (offset_ <= endOffset_) ++offset_;
  } else if (level.inQuotes) {
    // Anything else between quotes is plain text.
  } else if (c == ',' || c == ':') {
    if (level.excess == 0) ReadSeparator(level, c);
  } else if (c == '[' || c == '{') {
    const JsonValueType type = c == '[' ? JsonValueType::Array : JsonValueType::Object;
    // Returns at once because opening a level can reallocate `levels_` and closing one removes its
    // last element. Either would leave `level` dangling for the assignment at the end.
    if (!AtMaxDepth()) return OpenContainer(type);
    ++level.excess;
  } else if (c == ']' || c == '}') {
    if (level.excess == 0) return CloseContainer();
    CloseExcess(level);
  }
  level.lastValid = offset_ - 1;
}

void ValueReader::ReadQuote(Level& level, int index) {
  level.inQuotes = !level.inQuotes;
  if (level.inQuotes) {
    level.quoteStart = index + 1;
  } else {
    level.quoteEnd = index;
  }
}

void ValueReader::ReadSeparator(Level& level, char separator) {
  if (separator == ':') {
    // The key is stored as written, with its escapes still in place; `ValueWriter` prints keys
    // without escaping them again.
    level.container->keys.emplace_back(Slice(level.quoteStart, level.quoteEnd));
  } else {
    JsonValue::AddScalar(text_, *level.container, level.tokenStart, level.lastValid);
  }
  level.tokenStart = offset_;
}

void ValueReader::OpenContainer(JsonValueType type) {
  JsonValue* const parent = levels_.back().container;
  // The root's own bracket only sets its type, then a second level is pushed on the same
  // container. Later brackets create children.
  if (options_.isRoot && levels_.size() == 1) {
    parent->type = type;
    EnterLevel(parent, nullptr);
  } else {
    const JsonValuePtr child = parent->EnsureValues().emplace_back(JsonValue::Create(type));
    EnterLevel(child.get(), child);
  }
}

void ValueReader::CloseExcess(Level& level) {
  // Only the outermost bracket yields a value. With a maximum depth of 1, `[1,[2,3]]` gets 1 and
  // then one value for `[2,3]`, either its raw text or null.
  if (--level.excess > 0) return;
  level.container->EnsureValues().push_back(
      options_.keepExcess ? JsonValue::CreatePrerendered(Slice(level.tokenStart, offset_))
                          : JsonValue::NullValue());
}

void ValueReader::CloseContainer() {
  const Level& level = levels_.back();
  // Must come before the pop, which destroys `level`.
  JsonValue::AddScalar(text_, *level.container, level.tokenStart, level.lastValid);
  levels_.pop_back();
  // Leaves the parent's range ending on the bracket, which tells `AddScalar` that this child has
  // been added already.
  if (!levels_.empty()) levels_.back().lastValid = offset_ - 1;
}

void JsonValue::ParseRecursive(Source text, int& offset, int endOffset, JsonValue* container,
                               int maxDepth, bool keepExcess, int depth, bool isRoot) {
  ValueReader reader(text, container, {offset, endOffset, maxDepth, keepExcess, depth, isRoot});
  while (!reader.done()) reader.ReadCharacter();
  offset = reader.offset();
}

void JsonValue::ParseScalar(JsonValue& target, std::string_view text, int start, int end) {
  const std::string_view token = Token(text, start, end);
  if (ReadToken(target, token)) return;
  target.type = JsonValueType::Null;
  Log::Warning("Cannot read the JSON token \"{}\"", token);
}

void JsonValue::AddScalar(std::string_view text, JsonValue& container, int start, int end) {
  const char last = text.at(end);
  // A range that ends in a bracket is a container already added, or the empty `[]`. A string such
  // as `"a]"` ends in its quote and is not mistaken for one.
  if (last == ']' || last == '}') return;
  // White space alone, as in `[ ]`, adds nothing. After a separator with no value, `end` lies
  // before `start` and a null is added instead, so in `{"a":,"b":2}` the 2 still lines up with
  // `b`.
  if (end >= start && Token(text, start, end).empty()) return;
  ParseScalar(*container.EnsureValues().emplace_back(Create()), text, start, end);
}

}  // namespace hedgelight
