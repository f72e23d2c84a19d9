#pragma once

#include "engine/widgets/selectable.h"

// Searches among the reachable controls that are showing. A null `scope` stands for all of them.

namespace hedgelight {

class FocusScope;

/// Where a move takes the selection: along the control's own link, or else to its nearest
/// neighbour that way. Empty when there is none.
Ref<Selectable> FindNeighbour(const Selectable& from, MoveDirection direction,
                              const FocusScope* scope);

Ref<Selectable> FindNearestControl(Vector2 screenPoint, const FocusScope* scope);

/// The first in hierarchy order, on `root` or under it.
Ref<Selectable> FindFirstControl(const GameObject& root);

}  // namespace hedgelight
