#pragma once

#include <vector>

#include "engine/scene/transform.h"

namespace hedgelight {

/// Adds the children of an optional parent to a designer's list, so that a map can fill the list.
inline void AppendChildren(const Ref<Transform>& parent, std::vector<Ref<GameObject>>& list) {
  if (!parent) return;
  for (const Transform& child : parent->children()) list.push_back(child.gameObject());
}

}  // namespace hedgelight
