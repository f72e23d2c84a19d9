#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace hedgelight {

class JsonValue;
class JsonValueEnumerator;
class Stopwatch;
struct ParseResult;
struct WebForm;
template <class Item>
class Sequence;

enum class JsonValueType { Null, String, Number, Object, Array, Bool, Prerendered };

/// Children are shared, never copied: one value may sit in several containers. Empty means absent.
using JsonValuePtr = std::shared_ptr<JsonValue>;
using ContentFiller = std::function<void(JsonValue&)>;
using KeyMissingHandler = std::function<void(std::string_view key)>;
using FieldFoundHandler = std::function<void(JsonValue&)>;

/// The platform services' JSON value. One class holds every kind: `type` says which fields count,
/// and changing it leaves the others as they were.
///
/// The parser knows only brackets, quotes, commas and colons. It makes the best of malformed text,
/// reads only containers at the root, and turns a token it cannot read into null with a warning.
/// Text is UTF-8 and offsets count bytes. Bad arguments throw std::invalid_argument.
class JsonValue : public std::enable_shared_from_this<JsonValue> {
 public:
  using List = std::vector<JsonValuePtr>;
  using TextMap = std::map<std::string, std::string>;
  /// Text to parse. An absent one is refused.
  using Source = std::optional<std::string_view>;

  static constexpr std::string_view WhitespaceChars = " \t\r\n\f\v";
  /// As an end offset: the text's last character.
  static constexpr int kToEnd = -1;
  /// As a maximum depth: every container is parsed.
  static constexpr int kAnyDepth = -1;
  /// Containers nested deeper than this are refused, in parsing and in printing.
  static constexpr int kMaxNesting = 512;

  /// Measures the work of all incremental operations, so step only one of them at a time.
  static Stopwatch WorkWatch;

  JsonValueType type = JsonValueType::Null;
  std::shared_ptr<List> values;   ///< Elements or member values. Absent until first needed.
  std::vector<std::string> keys;  ///< `keys[i]` names `values[i]`; lookups find the first.
  std::string stringValue;        ///< A string's text, or the JSON of a prerendered value.
  bool isInteger = false;         ///< The number prints as `integerValue`.
  std::int64_t integerValue = 0;
  bool boolValue = false;
  double numberValue = 0.0;

  JsonValue() = default;
  explicit JsonValue(JsonValueType kind) : type(kind) {}
  template <std::same_as<bool> Bool>
  explicit JsonValue(Bool flag) : type(JsonValueType::Bool), boolValue(flag) {}
  explicit JsonValue(int number) : JsonValue(std::int64_t{number}) {}
  explicit JsonValue(std::int64_t number);
  explicit JsonValue(double number) : type(JsonValueType::Number), numberValue(number) {}
  explicit JsonValue(const TextMap& members);
  explicit JsonValue(const std::map<std::string, JsonValuePtr>& members);
  explicit JsonValue(const ContentFiller& fill) { fill(*this); }
  explicit JsonValue(std::span<const JsonValuePtr> elements);
  /// An array that uses this very list, so later changes show on both sides.
  explicit JsonValue(std::shared_ptr<List> elements);
  /// Parses `offset` to `endOffset`, both included. A container below `maxDepth` levels becomes its
  /// own text, prerendered, with `keepExcess` and null without.
  explicit JsonValue(Source text, int offset = 0, int endOffset = kToEnd, int maxDepth = kAnyDepth,
                     bool keepExcess = false);

  JsonValue(JsonValue&&) = default;
  JsonValue& operator=(JsonValue&&) = default;

  /// A new shared value, from the arguments of any constructor.
  template <class... Args>
  static JsonValuePtr Create(Args&&... args) {
    return std::make_shared<JsonValue>(std::forward<Args>(args)...);
  }
  static JsonValuePtr CreateString(std::string_view text);
  static JsonValuePtr FromString(std::string_view text) { return CreateString(text); }
  static JsonValuePtr CreatePrerendered(std::string_view json);
  static JsonValuePtr NullValue() { return Create(); }
  static JsonValuePtr EmptyObject() { return Create(JsonValueType::Object); }
  static JsonValuePtr EmptyArray() { return Create(JsonValueType::Array); }

  bool IsNull() const { return type == JsonValueType::Null; }
  bool IsString() const { return type == JsonValueType::String; }
  bool IsNumber() const { return type == JsonValueType::Number; }
  bool IsObject() const { return type == JsonValueType::Object; }
  bool IsArray() const { return type == JsonValueType::Array; }
  bool IsBool() const { return type == JsonValueType::Bool; }
  bool IsPrerendered() const { return type == JsonValueType::Prerendered; }
  bool IsContainer() const { return IsObject() || IsArray(); }
  int Count() const { return values ? static_cast<int>(values->size()) : 0; }

  /// The low 32 bits of `integerValue`, so 0 for a number that is not an integer.
  int AsInt() const { return static_cast<int>(integerValue); }
  void SetAsInt(int number) { integerValue = number; }
  float AsFloat() const { return static_cast<float>(numberValue); }
  void SetAsFloat(float number) { numberValue = number; }

  /// Absent beyond the end.
  JsonValuePtr operator[](int position) const;
  JsonValuePtr operator[](std::string_view key) const { return GetField(key); }
  JsonValuePtr GetField(std::string_view key) const;
  void GetField(std::string_view key, const FieldFoundHandler& onFound,
                const KeyMissingHandler& onMissing = {}) const;

  /// Reads the field that suits `out`, whatever the member's type. False when there is no member.
  template <class Out>
  bool GetField(Out& out, std::string_view key, const KeyMissingHandler& onMissing = {}) const {
    const JsonValuePtr member = GetField(key);
    if (member) member->ReadInto(out);
    if (!member && onMissing) onMissing(key);
    return member != nullptr;
  }
  template <class Out, class Fallback>
  requires(!std::convertible_to<Fallback, KeyMissingHandler>) bool GetField(
      Out& out, std::string_view key, Fallback fallback) const {
    out = std::move(fallback);
    return GetField(out, key);
  }

  bool HasKey(std::string_view key) const { return IsObject() && PositionOf(key).has_value(); }
  bool HasAllKeys(const std::vector<std::string>& wanted) const;
  /// Throws std::logic_error unless this is a container.
  JsonValueEnumerator GetEnumerator() const;

  /// What can go into a container: a value, or a bool, number, text or filler that becomes one.
  struct Content {
    JsonValuePtr value;

    template <class Given>
    Content(Given&& given) {  // NOLINT(bugprone-forwarding-reference-overload)
      if constexpr (std::convertible_to<Given, JsonValuePtr>) {
        value = std::forward<Given>(given);
      } else if constexpr (std::convertible_to<Given, std::string_view>) {
        value = CreateString(given);
      } else {
        value = Create(std::forward<Given>(given));
      }
    }
  };

  /// Makes this an array. An absent element changes nothing.
  void Add(Content element);
  /// Makes this an object, naming former elements by position. Does not look for an equal key.
  void AddField(std::string_view key, Content member);
  /// A replaced member moves to the end; an absent one is removed.
  void SetField(std::string_view key, Content member);
  /// Ignored beyond the end.
  void SetAt(int position, Content element);
  void RemoveKey(std::string_view key);
  /// Appends the other's elements and keys, and takes over its type and scalar fields.
  void AppendFrom(const JsonValue& other);
  /// Lays the other tree over this one. The two may share children afterwards.
  void Merge(const JsonValue& other);
  void Clear() { *this = JsonValue(); }

  std::string ToString(bool pretty = false) const;
  void ToString(std::string& builder, bool pretty = false) const { Print(0, builder, pretty); }
  /// `depth` is how far pretty text is indented.
  void Print(int depth, std::string& builder, bool pretty) const;
  /// A number that is not finite is written as the word the parser reads back: NaN, Infinity or
  /// -Infinity.
  void WriteNumber(std::string& builder) const;
  /// Freezes this value as its compact text.
  void Prerender();
  /// An equal value that shares nothing with this one.
  JsonValuePtr Copy() const;
  /// An object's strings, numbers and bools as text. A key that occurs twice is refused.
  std::optional<TextMap> ToTextMap() const;
  WebForm ToForm() const;

  /// Fills `container` and leaves `offset` one past the last character read.
  static void ParseRecursive(Source text, int& offset, int endOffset, JsonValue* container,
                             int maxDepth, bool keepExcess, int depth = 0, bool isRoot = true);
  /// Reads the token from `start` to `end`, both included.
  static void ParseScalar(JsonValue& target, std::string_view text, int start, int end);
  /// Appends the token as an element, unless the brackets around it turn out to hold nothing.
  static void AddScalar(std::string_view text, JsonValue& container, int start, int end);
  static std::string EscapeText(std::string_view text);
  /// Unknown escapes stay as they are.
  static std::string UnescapeText(std::string_view text);

  // The same work in steps of about 8 ms (see incremental.h). A sequence keeps its own copy of the
  // text to parse and a `Share` of the value to print; a builder must outlive it.

  /// Pauses, then the root.
  static Sequence<ParseResult> ParseIncrementally(Source text, int offset = 0,
                                                  int endOffset = kToEnd, int maxDepth = kAnyDepth,
                                                  bool keepExcess = false);
  static Sequence<ParseResult> ParseRecursiveIncrementally(Source text, int offset, int endOffset,
                                                           JsonValuePtr container, int maxDepth,
                                                           bool keepExcess, int depth = 0,
                                                           bool isRoot = true);
  /// Nothing for each pause, then the text.
  Sequence<std::optional<std::string>> PrintIncrementally(bool pretty = false) const;
  /// True for each pause.
  Sequence<bool> WriteIncrementally(std::string& builder, bool pretty = false) const;
  Sequence<bool> WriteRecursiveIncrementally(int depth, std::string& builder, bool pretty) const;
  Sequence<std::monostate> PrerenderIncrementally();

  /// Keeps a value made by `Create` alive. Any other is only borrowed, and must outlive the result.
  std::shared_ptr<const JsonValue> Share() const;
  /// The list of values, created if it is absent.
  List& EnsureValues();

 private:
  std::optional<int> PositionOf(std::string_view key) const;
  void MergeMembers(const JsonValue& other);
  void MergeElements(const JsonValue& other);

  void ReadInto(bool& out) const { out = boolValue; }
  void ReadInto(double& out) const { out = numberValue; }
  void ReadInto(float& out) const { out = AsFloat(); }
  void ReadInto(int& out) const { out = AsInt(); }
  void ReadInto(unsigned& out) const { out = static_cast<unsigned>(integerValue); }
  void ReadInto(std::int64_t& out) const { out = integerValue; }
  void ReadInto(std::string& out) const { out = stringValue; }
};

/// Walks a container's values by position, holding a `Share` of it.
class JsonValueEnumerator {
 public:
  /// Throws std::logic_error for anything but an object or an array.
  explicit JsonValueEnumerator(const JsonValue& source);

  bool MoveNext() { return ++position_ < source_->Count(); }
  JsonValuePtr Current() const { return (*source_)[position_]; }
  void Reset() { position_ = -1; }

 private:
  std::shared_ptr<const JsonValue> source_;
  int position_ = -1;
};

}  // namespace hedgelight
