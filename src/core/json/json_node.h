#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/json/json_view.h"

namespace hedgelight {

class JsonNodeEnumerator;
class JsonNodePairEnumerable;
class KeyEnumerator;
class ValueEnumerator;
struct JsonPair;

template <typename T>
concept PlainNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

/// An editing handle to a node of a JSON tree, or to nothing. Copies share the node, and a node may
/// sit in several containers, though never inside itself.
///
/// A missing key or array position gives a *placeholder*, which becomes a real node in its parent
/// when written through, or when read with one of the `As...` readers:
///
///     save["options"].Set("volume", 0.5f);    // Adds "options" if need be.
///     save["totalScore"].AsInt();             // Adds "totalScore": 0 if need be.
///     JsonNode::ToInt(save["totalScore"]);    // Changes nothing, like any read of a JsonView.
///
/// Edits that make no sense for a kind of node are ignored. Editing nothing throws `JsonError`.
class JsonNode : public JsonView {
 public:
  /// Makes the writer escape every character above code 127.
  static inline bool ForceAscii = false;

  JsonNode() = default;
  JsonNode(const JsonNode&) = default;
  JsonNode(JsonNode&&) noexcept = default;
  JsonNode& operator=(JsonNode other) & noexcept {
    std::swap(storage_, other.storage_);
    return *this;
  }

  /// Plain values turn into nodes by themselves: `list.Add(3)`, `item.Set("name", "Hat")`.
  template <PlainNumber T>
  JsonNode(T number) : JsonNode(FromDouble(static_cast<double>(number))) {}
  template <std::same_as<bool> T>
  JsonNode(T truth) : JsonNode(FromBool(truth)) {}
  JsonNode(const char* text) : JsonNode(text ? FromText(text) : FromText(std::nullopt)) {}
  JsonNode(std::string_view text) : JsonNode(FromText(text)) {}
  JsonNode(const std::string& text) : JsonNode(FromText(text)) {}

  static JsonNode FromText(std::optional<std::string_view> text);
  static JsonNode FromDouble(double number);
  static JsonNode FromFloat(float number) { return FromDouble(number); }
  static JsonNode FromInt(int number) { return FromDouble(number); }
  static JsonNode FromBool(bool truth);
  static JsonNode FromPair(const JsonPair& pair);

  /// Readers that leave a placeholder alone. Whatever counts as null gives nothing, 0 or false.
  static std::optional<std::string> ToText(const JsonView& node);
  static double ToDouble(const JsonView& node) { return node.AsDouble(); }
  static float ToFloat(const JsonView& node) { return node.AsFloat(); }
  static int ToInt(const JsonView& node) { return node.AsInt(); }
  static bool ToBool(const JsonView& node) { return node.AsBool(); }

  /// Like `Equals`, but every node equals itself and all that count as null equal each other.
  static bool AreEqual(const JsonView& a, const JsonView& b);
  static bool AreEqual(const JsonView& a, std::string_view text);
  template <PlainNumber T>
  static bool AreEqual(const JsonView& a, T number) {
    return a.IsNumber() && a.AsDouble() == static_cast<double>(number);
  }
  template <std::same_as<bool> T>
  static bool AreEqual(const JsonView& a, T truth) {
    return a.IsBool() && a.AsBool() == truth;
  }
  template <typename T>
  static bool AreNotEqual(const JsonView& a, const T& b) {
    return !AreEqual(a, b);
  }

  /// The root container, or nothing when the text has none. Far more than JSON is accepted: only a
  /// surplus closing bracket, an unclosed quote and a broken escape throw `JsonError`.
  static JsonNode Parse(std::string_view text);
  /// Like `Parse`, but a text that ends before its root closes, or that opens another container
  /// after it, also throws: either would give only a fragment of what was written.
  static JsonNode ParseWhole(std::string_view text);
  /// `text` as it stands between quotation marks.
  static std::string Escape(std::string_view text);

  /// Outside an array this gives a placeholder that appends; outside an object, nothing.
  JsonNode operator[](int position) const;
  JsonNode operator[](std::string_view key) const;

  /// Outside an array this appends; outside an object it is ignored. Here and below, a `value` that
  /// counts as null is stored as a null.
  void Set(int position, JsonNode value) const;
  void Set(std::string_view key, JsonNode value) const;
  /// An array ignores the key. An object makes up a unique key in place of an empty one.
  void Add(std::string_view key, JsonNode value) const;
  void Add(JsonNode value) const { Add({}, std::move(value)); }

  /// These two give the node removed, or nothing. An object's next new entry fills the gap.
  JsonNode Remove(std::string_view key) const;
  JsonNode RemoveAt(int position) const;
  /// Removes the first child equal to `node`. Gives `node`, or nothing if an object has no match.
  JsonNode RemoveNode(const JsonNode& node) const;

  double AsDouble() const;
  float AsFloat() const;
  int AsInt() const;
  bool AsBool() const;
  /// This node if it is of that kind, a new container in place of a placeholder, else nothing.
  JsonNode AsArray() const;
  JsonNode AsObject() const;

  /// These keep the node's kind, and leave it unchanged when it cannot hold the value.
  void SetValue(std::string_view text) const;
  void SetAsDouble(double number) const;
  void SetAsFloat(float number) const { SetAsDouble(number); }
  void SetAsInt(int number) const { SetAsDouble(number); }
  void SetAsBool(bool truth) const;
  void SetInline(bool onOneLine) const;

  /// A node is the sequence of its children: `for (JsonNode child : node)`.
  JsonChildIterator<JsonNode> begin() const { return {*this}; }
  JsonNode Children() const { return *this; }

  /// The cursors are in json_enumerator.h.
  JsonNodeEnumerator GetEnumerator() const;
  KeyEnumerator Keys() const;
  ValueEnumerator Values() const;
  JsonNodePairEnumerable Pairs() const;

 private:
  friend struct JsonAccess;

  explicit JsonNode(JsonStorage* storage) : JsonView(storage) {}

  bool IsPlaceholder() const { return storage_ && storage_->kind == JsonNodeKind::None; }
  JsonNodeKind KindToEdit() const;
  /// Puts `node` where this placeholder stands, the first time only, and returns it.
  JsonNode Attach(JsonNode node) const;
};

// Each of these makes a new node of its kind and is otherwise just a JsonNode.

struct JsonArray : JsonNode {
  JsonArray();
};

struct JsonObject : JsonNode {
  JsonObject();
};

struct JsonString : JsonNode {
  explicit JsonString(std::string_view text) : JsonNode(text) {}
};

struct JsonNumber : JsonNode {
  explicit JsonNumber(double number) : JsonNode(number) {}
  /// 0 unless `text` spells a number.
  explicit JsonNumber(std::string_view text) : JsonNode(0) { SetValue(text); }
};

struct JsonBool : JsonNode {
  template <std::same_as<bool> T>
  explicit JsonBool(T truth) : JsonNode(truth) {}
  /// False unless `text` spells true.
  explicit JsonBool(std::string_view text) : JsonNode(false) { SetValue(text); }
};

struct JsonLazyPlaceholder : JsonNode {
  explicit JsonLazyPlaceholder(JsonNode parent, std::string_view key = {});
};

struct JsonNull {
  /// Whether all nulls are one shared node.
  static inline bool ReuseInstance = true;

  static JsonNode Create();
};

struct Json {
  static JsonNode Parse(std::string_view text) { return JsonNode::Parse(text); }
  static JsonNode Parse(const char* text) {
    if (!text) throw JsonError("There is no JSON text to parse");
    return JsonNode::Parse(text);
  }
};

}  // namespace hedgelight
