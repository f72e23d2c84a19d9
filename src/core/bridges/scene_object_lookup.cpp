/*
 * Looks up the credentials once, by object name, in Start.
 */
#include "core/bridges/scene_object_lookup.h"

namespace hedgelight {

void SceneObjectLookup::Start() {
  credentials_ = *GameObject::Find(kObjectName)->GetComponent<PlatformCredentials>();
}

}  // namespace hedgelight
