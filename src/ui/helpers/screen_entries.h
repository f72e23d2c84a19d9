#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/button.h"

namespace hedgelight {

/// The entries of a screen, in the order of their objects' names, however the scene lists them.
template <class Entry>
std::vector<Ref<Entry>> EntriesByName(const GameObject& screen, bool includeInactive = false) {
  std::vector<Ref<Entry>> entries = screen.GetComponentsInChildren<Entry>(includeInactive);
  std::ranges::stable_sort(
      entries, {}, [](const Ref<Entry>& entry) -> const std::string& { return entry->name(); });
  return entries;
}

/// Gives the focus to the button on the first entry's object, if there are any entries.
template <class Entry>
void SelectFirstEntry(const std::vector<Ref<Entry>>& entries) {
  if (!entries.empty()) entries.front()->template GetComponent<Button>()->Select();
}

}  // namespace hedgelight
