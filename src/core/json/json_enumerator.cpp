/*
 * Walks a container's children by position and asks for the count anew at each step, so nothing is
 * copied up front.
 */
#include "core/json/json_enumerator.h"

namespace hedgelight {

bool JsonNodeEnumerator::MoveNext() {
  if (position_ < container_.Count()) ++position_;
  return position_ < container_.Count();
}

JsonPair JsonNodeEnumerator::Current() const {
  // Before the first MoveNext the position is -1, which gives an empty key with nothing as its
  // node.
  if (position_ < 0 || position_ >= container_.Count()) return {};
  return {std::string(container_.KeyAt(position_)), container_[position_]};
}

JsonNode JsonNode::FromPair(const JsonPair& pair) { return pair.node; }

JsonNodeEnumerator JsonNode::GetEnumerator() const { return JsonNodeEnumerator(*this); }

KeyEnumerator JsonNode::Keys() const { return KeyEnumerator(GetEnumerator()); }

ValueEnumerator JsonNode::Values() const { return ValueEnumerator(GetEnumerator()); }

JsonNodePairEnumerable JsonNode::Pairs() const { return JsonNodePairEnumerable(*this); }

}  // namespace hedgelight
