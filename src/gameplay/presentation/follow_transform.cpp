/*
 * Copies the target's position onto this object at each update; the target is used unchecked, so
 * it must be set.
 */
#include "gameplay/presentation/follow_transform.h"

#include "engine/scene/type_info.h"

namespace hedgelight {

void FollowTransform::Describe(TypeInfo<FollowTransform>& type) {
  type.Required("target", &FollowTransform::target);
}

void FollowTransform::Update() { transform().SetPosition(target->position()); }

}  // namespace hedgelight
