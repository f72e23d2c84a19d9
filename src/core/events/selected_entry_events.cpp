/*
 * Fires the entry whose number is held in a static, which outlives the component and so survives a
 * scene change.
 */
#include "core/events/selected_entry_events.h"

#include "engine/scene/type_info.h"

namespace hedgelight {

void SelectedEntryEvents::Describe(TypeInfo<SelectedEntryEvents>& type) {
  type.Field("entries", &SelectedEntryEvents::entries)
      .Hook("Select", &SelectedEntryEvents::Select)
      .Hook("FireSelected", &SelectedEntryEvents::FireSelected);
}

// The number is not used up: firing again repeats the same entry until `Select` changes it.
void SelectedEntryEvents::FireSelected() { At(entries, selectedIndex).Invoke(); }

}  // namespace hedgelight
