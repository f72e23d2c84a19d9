/*
 * Frees JSON nodes and keeps the entries of objects. A node whose count reaches zero comes to
 * `JsonView::Free`, which sends containers on to a list that is emptied in a loop. In an object,
 * `keys_` and `children` run in parallel, sorted by seat, while the index maps a key to its seat
 * rather than its position, so an erase needs no renumbering.
 */
#include "core/json/json_storage.h"

#include <algorithm>

namespace hedgelight {
namespace {

/// Freeing a container frees its children. Containers met on the way wait in a list for the
/// outermost call, so the stack stays flat however deep the tree is.
void FreeContainer(JsonContainerStorage* container) {
  thread_local JsonContainerStorage* waiting = nullptr;
  thread_local bool freeing = false;

  container->nextToFree = std::exchange(waiting, container);
  // A nested call, made while a parent's `children` are being destroyed, only links its container
  // and returns.
  if (std::exchange(freeing, true)) return;
  while (waiting) {
    JsonContainerStorage* next = std::exchange(waiting, waiting->nextToFree);
    if (next->kind == JsonNodeKind::Object) {
      delete static_cast<JsonObjectStorage*>(next);
    } else {
      delete next;
    }
  }
  freeing = false;
}

}  // namespace

void JsonView::Free(JsonStorage* storage) noexcept {
  // `JsonStorage` has no virtual destructor, so each node must be deleted as the type its kind
  // stands for.
  switch (storage->kind) {
    case JsonNodeKind::Array:
    case JsonNodeKind::Object:
      return FreeContainer(static_cast<JsonContainerStorage*>(storage));
    case JsonNodeKind::String:
      return delete static_cast<JsonStringStorage*>(storage);
    case JsonNodeKind::Number:
      return delete static_cast<JsonNumberStorage*>(storage);
    case JsonNodeKind::Bool:
      return delete static_cast<JsonBoolStorage*>(storage);
    case JsonNodeKind::None:
      return delete static_cast<JsonPlaceholderStorage*>(storage);
    case JsonNodeKind::Null:
      return delete storage;
  }
}

int JsonObjectStorage::Find(std::string_view key) const {
  if (seatsByKey_) {
    const auto found = seatsByKey_->find(key);
    return found == seatsByKey_->end() ? kMissing : PositionOfSeat(found->second);
  }
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i].text == key) return static_cast<int>(i);
  }
  return kMissing;
}

void JsonObjectStorage::Put(std::string_view key, JsonNode value) {
  if (const int position = Find(key); position != kMissing) {
    children[position] = std::move(value);
    return;
  }

  // With no vacancy the seats run from 0 without gaps, so the next one equals the count.
  Key entry{std::string(key), vacantSeats_.empty() ? keys_.size() : vacantSeats_.back()};
  AddToIndex(entry.text, entry.seat);
  if (vacantSeats_.empty()) {
    if (keys_.empty()) keys_.reserve(kFirstCapacity);
    keys_.push_back(std::move(entry));
    Append(std::move(value));
  } else {
    const int position = PositionOfSeat(entry.seat);
    vacantSeats_.pop_back();
    keys_.insert(keys_.begin() + position, std::move(entry));
    children.insert(children.begin() + position, std::move(value));
  }
}

void JsonObjectStorage::Erase(int position) {
  // Needs the key's text, so it runs before `keys_` loses the entry.
  if (seatsByKey_) seatsByKey_->erase(keys_[position].text);
  vacantSeats_.push_back(keys_[position].seat);
  keys_.erase(keys_.begin() + position);
  children.erase(children.begin() + position);
}

// A position is the number of taken seats below this one. After b is erased from a, b, c, seat 2
// of c gives position 1, and a new key takes seat 1 between them.
int JsonObjectStorage::PositionOfSeat(std::size_t seat) const {
  if (vacantSeats_.empty()) return static_cast<int>(seat);
  const auto found = std::partition_point(keys_.begin(), keys_.end(),
                                          [seat](const Key& key) { return key.seat < seat; });
  return static_cast<int>(found - keys_.begin());
}

void JsonObjectStorage::AddToIndex(std::string_view key, std::size_t seat) {
  if (!seatsByKey_) {
    // The 33rd key builds the index. `Put` calls this before it stores that key, so the loop
    // copies the 32 earlier ones.
    if (keys_.size() < kMostKeysToScan) return;
    seatsByKey_ = std::make_unique<Index>();
    for (const Key& earlier : keys_) seatsByKey_->emplace(earlier.text, earlier.seat);
  }
  seatsByKey_->emplace(key, seat);
}

}  // namespace hedgelight
