#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/component.h"

namespace hedgelight {

/// The entries of a screen, in the order of their objects' names, however the scene lists them.
template <class Entry>
std::vector<Ref<Entry>> EntriesByName(const GameObject& screen, bool includeInactive = false) {
  std::vector<Ref<Entry>> entries = screen.GetComponentsInChildren<Entry>(includeInactive);
  std::ranges::stable_sort(
      entries, {}, [](const Ref<Entry>& entry) -> const std::string& { return entry->name(); });
  return entries;
}

}  // namespace hedgelight
