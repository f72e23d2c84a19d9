#pragma once

#include <unordered_map>

#include "engine/scene/ref.h"

namespace hedgelight {

class DataNode;
class GameObject;

/// What a value being read needs to know about its surroundings.
class LoadContext {
 public:
  /// Follows a path, "path#Type" or "prefab:name" to a game object or, with a type, a component.
  /// Throws when it leads nowhere; null only for a scene path while the load is not `complete`.
  Object* Resolve(const DataNode& reference) const;

  // All null while an asset is read, which can refer only to prefabs.
  GameObject* self = nullptr;        ///< Where relative paths start.
  GameObject* prefabRoot = nullptr;  ///< Where "^" leads.
  GameObject* sceneRoot = nullptr;   ///< Where "/" leads.

  /// False while a prefab is checked on its own, without the scene that fills its gaps.
  bool complete = true;
  /// The list or event being read is to be added to, not replaced.
  bool appending = false;
  /// The component or object whose field is being read. Null in an asset.
  const Object* owner = nullptr;
};

/// The originals of a subtree being copied, and their copies.
class CopyMap {
 public:
  void Add(const Object& original, Object& copy) { copies_[&original] = &copy; }

  /// What lies outside the subtree stands for itself.
  template <class T>
  Ref<T> Translate(const Ref<T>& original) const {
    const auto found = copies_.find(original.get());
    return found == copies_.end() ? original : Ref<T>(static_cast<T*>(found->second));
  }

 private:
  std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace hedgelight
