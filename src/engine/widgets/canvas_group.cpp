/*
 * Applies a group in two ways: `Influence` folds its alpha and pointer blocking into the
 * surroundings passed down the tree, while `AllowInteraction` climbs the parents afresh at each
 * call.
 */
#include "engine/widgets/canvas_group.h"

#include "engine/scene/type_info.h"

namespace hedgelight {

void CanvasGroup::Describe(TypeInfo<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void CanvasGroup::Influence(Surroundings& surroundings) const {
  // Nested groups multiply: 0.5 within 0.5 leaves 0.25.
  surroundings.alpha *= Mathf::Clamp01(alpha);
  surroundings.blocksRaycasts = surroundings.blocksRaycasts && blocksRaycasts;
}

bool CanvasGroup::AllowInteraction(const GameObject& object) {
  for (Ref<Transform> at = object.transform(); at; at = at->parent()) {
    const Ref<CanvasGroup> group = at->GetComponent<CanvasGroup>();
    // A disabled group has no say.
    if (group && group->enabled() && !group->interactable) return false;
  }
  return true;
}

}  // namespace hedgelight
