#pragma once

#include <string>
#include <utility>

#include "core/json/json_node.h"

namespace hedgelight {

/// A child with its key, which is empty in an array.
struct JsonPair {
  std::string key;
  JsonNode node;
};

/// A cursor over the children of a live container. It starts before the first, and yields nothing
/// for any other kind of node. It goes by position: children added meanwhile are met too.
class JsonNodeEnumerator {
 public:
  JsonNodeEnumerator() = default;
  explicit JsonNodeEnumerator(JsonNode container) : container_(std::move(container)) {}

  bool IsValid() const { return container_.IsArray() || container_.IsObject(); }
  /// False once there is no child left.
  bool MoveNext();
  JsonPair Current() const;

 private:
  JsonNode container_;
  int position_ = -1;
};

/// Lets a cursor stand in a range-based `for`. Each loop works on its own copy.
template <typename Cursor>
class JsonCursorLoop {
 public:
  struct Iterator {
    auto operator*() const { return cursor.Current(); }
    void operator++() { more = cursor.MoveNext(); }
    bool operator!=(JsonLoopEnd) const { return more; }

    Cursor cursor;
    bool more = cursor.MoveNext();
  };

  Iterator begin() const { return {static_cast<const Cursor&>(*this).GetEnumerator()}; }
  JsonLoopEnd end() const { return {}; }
};

class ValueEnumerator : public JsonCursorLoop<ValueEnumerator> {
 public:
  explicit ValueEnumerator(JsonNodeEnumerator enumerator) : enumerator_(std::move(enumerator)) {}

  bool MoveNext() { return enumerator_.MoveNext(); }
  JsonNode Current() const { return enumerator_.Current().node; }
  ValueEnumerator GetEnumerator() const { return *this; }

 private:
  JsonNodeEnumerator enumerator_;
};

/// Yields each key as a new string node.
class KeyEnumerator : public JsonCursorLoop<KeyEnumerator> {
 public:
  explicit KeyEnumerator(JsonNodeEnumerator enumerator) : enumerator_(std::move(enumerator)) {}

  bool MoveNext() { return enumerator_.MoveNext(); }
  JsonNode Current() const { return enumerator_.Current().key; }
  KeyEnumerator GetEnumerator() const { return *this; }

 private:
  JsonNodeEnumerator enumerator_;
};

/// A cursor that can start again: `for (const auto& [key, child] : node.Pairs())`.
class JsonNodePairEnumerable : public JsonCursorLoop<JsonNodePairEnumerable> {
 public:
  explicit JsonNodePairEnumerable(JsonNode node) : node_(std::move(node)), enumerator_(node_) {}

  bool MoveNext() { return enumerator_.MoveNext(); }
  JsonPair Current() const { return enumerator_.Current(); }
  void Reset() { enumerator_ = node_.GetEnumerator(); }
  /// Lets go of the node.
  void Dispose() { *this = JsonNodePairEnumerable(JsonNode()); }
  /// A new cursor, before the first child.
  JsonNodePairEnumerable GetEnumerator() const { return JsonNodePairEnumerable(node_); }

 private:
  JsonNode node_;
  JsonNodeEnumerator enumerator_;
};

}  // namespace hedgelight
