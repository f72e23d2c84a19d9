#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/layers.h"
#include "engine/scene/ref.h"
#include "engine/scene/type_descriptor.h"

namespace hedgelight {

class Collider;
class Transform;

/// A named place in the hierarchy that holds a transform, other components and child objects.
class GameObject final : public Object {
 public:
  std::string name;
  int layer = Layers::kDefault;

  /// A new, active object under `parent`, or at the top of the running scene.
  static GameObject& Create(std::string name, Transform* parent = nullptr);
  /// The first active object of that name, wherever it is. "A/B" finds a child B of such an A.
  static Ref<GameObject> Find(std::string_view path);

  ~GameObject() override;

  GameObject& gameObject() { return *this; }
  Transform& transform() const { return *transform_; }
  const TypeDescriptor& descriptor() const override;
  std::string path() const override;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Sends enable or disable through the subtree inside the call. Hiding ends its routines.
  void SetActive(bool active);
  /// Hides and shows, which starts particles, clips and play-on-enable sounds over.
  void Restart();

  /// The component wakes inside the call when this object is active. Needs type_info.h.
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(TypeOf<T>()));
  }
  Component& AddComponent(const TypeDescriptor& type);

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }
  /// The first component of that type or of a subclass, or null.
  Component* GetComponent(const TypeDescriptor& type) const;

  /// On this object or the nearest one above it, hidden or not.
  template <class T>
  Ref<T> GetComponentInParent() const {
    const Ref<T> own = GetComponent<T>();
    return own || parent_ == nullptr ? own : parent_->GetComponentInParent<T>();
  }

  /// Visits this object's and its descendants' components of a type, in hierarchy order.
  template <class T, class Visit>
  void ForEachInChildren(Visit&& visit, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    // By index, since a visit may add components and children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
      if (T* found = dynamic_cast<T*>(components_[i].get())) visit(*found);
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
      children_[i]->ForEachInChildren<T>(visit, includeInactive);
    }
  }

  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> found;
    ForEachInChildren<T>([&](T& component) { found.push_back(component); }, includeInactive);
    return found;
  }

  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    Ref<T> first;
    ForEachInChildren<T>([&](T& component) { first = first ? first : component; }, includeInactive);
    return first;
  }

  /// Sends a trigger message to every component that is awake and not being destroyed.
  void SendTrigger(void (Component::*message)(Collider&), Collider& other);

  static void Describe(TypeInfo<GameObject>& type);

 private:
  friend class Transform;
  friend class World;

  explicit GameObject(std::string name);

  void Adopt(std::unique_ptr<GameObject> child);
  std::unique_ptr<GameObject> LeaveParent();
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);

  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool doomed_ = false;
  GameObject* parent_ = nullptr;  ///< Null only for the unseen root that holds a whole scene.
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

/// Moves an object, with all below it, out of its scene, so that it survives scene loads.
void DontDestroyOnLoad(GameObject& object);

/// The two halves of the running world: what survives scene loads, then the scene.
std::array<GameObject*, 2> RunningRoots();

/// The components of a type on active objects, in hierarchy order.
template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
  std::vector<Ref<T>> found;
  for (const GameObject* root : RunningRoots()) {
    root->ForEachInChildren<T>([&](T& component) { found.push_back(component); }, includeInactive);
  }
  return found;
}

template <class T>
Ref<T> FindObjectOfType(bool includeInactive = false) {
  const std::vector<Ref<T>> found = FindObjectsOfType<T>(includeInactive);
  return found.empty() ? Ref<T>() : found.front();
}

/// A place in the world.
struct Placement {
  Vector3 position;
  Quaternion rotation;
};

Object& InstantiateObject(Object& original, Transform* parent, const Placement* placement);

/// Copies a subtree (for a component, its object's), with its name and local transform, and returns
/// the counterpart of `original`. References inside the subtree point to the copies.
template <std::derived_from<Object> T>
Ref<T> Instantiate(T& original, Transform* parent = nullptr) {
  return static_cast<T&>(InstantiateObject(original, parent, nullptr));
}

template <std::derived_from<Object> T>
Ref<T> Instantiate(T& original, Vector3 position, Quaternion rotation,
                   Transform* parent = nullptr) {
  const Placement placement{position, rotation};
  return static_cast<T&>(InstantiateObject(original, parent, &placement));
}

}  // namespace hedgelight
