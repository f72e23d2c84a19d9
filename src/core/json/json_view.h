#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace hedgelight {

enum class JsonNodeKind : std::uint8_t { Array = 1, Object, String, Number, Null, Bool, None };

enum class WriteMode { Compact, Indented };

/// A text too damaged to parse, or a write with no node to receive it.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What every stored node begins with. The rest is private to the library (json_storage.h).
struct JsonStorage {
  JsonNodeKind kind;
  bool immortal = false;  ///< Not counted, so that trees on different threads can share it.
  std::uint32_t references = 0;
};

struct JsonLoopEnd {};

/// Steps through a container by position, so it stays safe if the container changes meanwhile.
template <typename Node>
struct JsonChildIterator {
  Node operator*() const { return container[position]; }
  void operator++() { ++position; }
  bool operator!=(JsonLoopEnd) const { return position < container.Count(); }

  Node container;
  int position = 0;
};

/// A read-only handle to a node of a JSON tree, or to nothing. It is how a tree is shared: no read
/// changes the tree, and only those that return a `std::string` allocate.
///
/// Whatever is missing is nothing, and nothing reads as 0, false or empty, so a path needs no
/// checks on the way: `save["bestRecords"][level]["percent"].AsInt()`. A view keeps its node alive.
class JsonView {
 public:
  JsonView() = default;
  JsonView(const JsonView& other) : JsonView(other.storage_) {}
  JsonView(JsonView&& other) noexcept : storage_(std::exchange(other.storage_, nullptr)) {}
  /// Assigning moves the handle and never edits a tree, so `node["key"] = 1` does not compile.
  JsonView& operator=(JsonView other) & noexcept {
    std::swap(storage_, other.storage_);
    return *this;
  }
  ~JsonView() {
    if (storage_ && !storage_->immortal && --storage_->references == 0) Free(storage_);
  }

  /// Nothing has the kind `None`, like a placeholder.
  JsonNodeKind Kind() const { return storage_ ? storage_->kind : JsonNodeKind::None; }
  bool IsNumber() const { return Kind() == JsonNodeKind::Number; }
  bool IsString() const { return Kind() == JsonNodeKind::String; }
  bool IsBool() const { return Kind() == JsonNodeKind::Bool; }
  bool IsNull() const { return Kind() == JsonNodeKind::Null; }
  bool IsArray() const { return Kind() == JsonNodeKind::Array; }
  bool IsObject() const { return Kind() == JsonNodeKind::Object; }
  /// No node at all, not even a placeholder.
  bool IsNothing() const { return storage_ == nullptr; }
  /// Nothing, a placeholder or a null: the test for "this key is missing".
  bool CountsAsNull() const { return Kind() == JsonNodeKind::None || IsNull(); }

  int Count() const;
  /// An array's child, or the value of an object's entry.
  JsonView operator[](int position) const;
  JsonView operator[](std::string_view key) const;
  /// Empty unless this is an object with such an entry. Valid until the object changes or goes.
  std::string_view KeyAt(int position) const;
  JsonChildIterator<JsonView> begin() const { return {*this}; }
  JsonLoopEnd end() const { return {}; }

  /// A scalar as text: `12`, `True`, `null`, or a string's own text. Empty for anything else.
  std::string Value() const;
  /// A string node's text without a copy; else empty. Valid until the node changes or goes.
  std::string_view Text() const;
  /// Strings that spell a number read as that number.
  double AsDouble() const;
  float AsFloat() const { return static_cast<float>(AsDouble()); }
  /// Rounds toward zero and stops at the ends of the range.
  int AsInt() const;
  /// Every number is true, 0 included, and so is a text that is neither empty nor "false".
  bool AsBool() const;

  /// Whether this container is written on one line even inside indented text.
  bool Inline() const;

  /// Strings, numbers and nulls compare by value and containers by identity. A bool node equals
  /// no node.
  bool Equals(const JsonView& other) const;
  std::size_t Hash() const;

  std::string ToString() const;
  std::string ToString(int indentStep) const;
  /// Appends to `out`. `indent` and `indentStep` count spaces.
  void WriteTo(std::string& out, int indent, int indentStep, WriteMode mode) const;

 protected:
  friend struct JsonAccess;

  explicit JsonView(JsonStorage* storage) : storage_(storage) {
    if (storage_ && !storage_->immortal) ++storage_->references;
  }

  JsonStorage* storage_ = nullptr;

 private:
  static void Free(JsonStorage* storage) noexcept;
};

}  // namespace hedgelight
