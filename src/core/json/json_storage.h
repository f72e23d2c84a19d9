#pragma once

// How nodes lie in memory. Only the library's own source files include this.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/json/json_node.h"

namespace hedgelight {

struct JsonStringStorage : JsonStorage {
  std::optional<std::string> text;
};

struct JsonNumberStorage : JsonStorage {
  double number;
};

struct JsonBoolStorage : JsonStorage {
  bool truth;
};

struct JsonPlaceholderStorage : JsonStorage {
  JsonNode parent;  ///< Nothing once attached.
  std::string key;
};

/// An array, and the values of an object.
struct JsonContainerStorage : JsonStorage {
  explicit JsonContainerStorage(JsonNodeKind containerKind) : JsonStorage{containerKind} {}

  bool Holds(int position) const {
    return position >= 0 && position < static_cast<int>(children.size());
  }
  void Append(JsonNode child) {
    if (children.empty()) children.reserve(kFirstCapacity);
    children.push_back(std::move(child));
  }

  static constexpr std::size_t kFirstCapacity = 8;

  std::vector<JsonNode> children;
  bool onOneLine = false;
  JsonContainerStorage* nextToFree = nullptr;
};

/// Keeps a key beside each of `children`.
class JsonObjectStorage : public JsonContainerStorage {
 public:
  static constexpr int kMissing = -1;

  JsonObjectStorage() : JsonContainerStorage(JsonNodeKind::Object) {}

  const std::string& KeyAt(std::size_t position) const { return keys_[position].text; }
  int Find(std::string_view key) const;
  void Put(std::string_view key, JsonNode value);
  void Erase(int position);

 private:
  struct Key {
    std::string text;
    /// Entries are in the order of their seats. A new entry takes the seat vacated last.
    std::size_t seat;
  };
  struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  using Index = std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>>;

  /// Up to this many keys, comparing them all beats hashing.
  static constexpr std::size_t kMostKeysToScan = 32;

  int PositionOfSeat(std::size_t seat) const;
  void AddToIndex(std::string_view key, std::size_t seat);

  std::vector<Key> keys_;
  std::vector<std::size_t> vacantSeats_;
  std::unique_ptr<Index> seatsByKey_;  ///< Only large objects have one.
};

/// The way from a handle to its storage and back.
struct JsonAccess {
  /// The caller has checked the kind.
  template <typename Storage = JsonStorage>
  static Storage& Of(const JsonView& node) {
    return *static_cast<Storage*>(node.storage_);
  }
  static JsonContainerStorage* Container(const JsonView& node) {
    return node.IsArray() || node.IsObject() ? &Of<JsonContainerStorage>(node) : nullptr;
  }
  static JsonNode Handle(JsonStorage* storage) { return JsonNode(storage); }
  static bool Same(const JsonView& a, const JsonView& b) { return a.storage_ == b.storage_; }
};

}  // namespace hedgelight
