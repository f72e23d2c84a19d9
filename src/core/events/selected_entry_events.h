#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

/// Carries a choice into the next scene: one scene selects a number, and the next one starts by
/// firing the event of that number.
class SelectedEntryEvents : public Component {
 public:
  static inline int selectedIndex = 0;

  std::vector<Event<>> entries;

  static void Select(int index) { selectedIndex = index; }
  void FireSelected();

  static void Describe(TypeInfo<SelectedEntryEvents>& type);

  void Start() override { FireSelected(); }
};

}  // namespace hedgelight
