/*
 * Copies a game object with everything below it and returns the counterpart of the object passed
 * in, which may be a component. The copy is built under a temporary root, switched off, moved to
 * its parent and placement, and only then given the original's active state. Structure and fields
 * are copied in two passes that share one map from originals to copies.
 */
#include <utility>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/load_context.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace hedgelight {
namespace {

/// Creates every object and component first, so that fields can then point at any of the copies.
class SubtreeCopier {
 public:
  GameObject& Copy(const GameObject& original, Transform& parent) {
    GameObject& copy = CopyStructure(original, parent);
    // Needs the finished map: a field of the first component may refer to the object created last.
    for (const auto& [from, to] : components_) {
      from->descriptor().CopyFields(to, from, copies_);
    }
    return copy;
  }

  Object& CopyOf(Object& original) const { return *copies_.Translate(Ref<Object>(original)); }

 private:
  GameObject& CopyStructure(const GameObject& original, Transform& parent) {
    GameObject& copy = GameObject::Create(original.name, &parent);
    copy.layer = original.layer;
    copy.SetActive(original.activeSelf());
    copies_.Add(original, copy);
    CopyTransform(original.transform(), copy.transform());
    for (const auto& component : original.components()) {
      // The new object already has a transform, which CopyTransform fills, so none is added.
      if (component.get() == &original.transform()) continue;
      Component& twin = copy.AddComponent(component->descriptor());
      copies_.Add(*component, twin);
      components_.emplace_back(component.get(), &twin);
    }
    for (const Transform& child : original.transform().children()) {
      CopyStructure(child.gameObject(), copy.transform());
    }
    return copy;
  }

  /// Not by its fields, which would take the rotation through Euler angles.
  void CopyTransform(const Transform& from, Transform& to) {
    copies_.Add(from, to);
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
  }

  CopyMap copies_;
  std::vector<std::pair<const Object*, Object*>> components_;
};

}  // namespace

Object& InstantiateObject(Object& original, Transform* parent, const Placement* placement) {
  const auto* component = dynamic_cast<const Component*>(&original);
  const GameObject& subtree =
      component ? component->gameObject() : static_cast<const GameObject&>(original);

  // Destroyed on return, by which time the copy has been moved out from under it.
  const std::unique_ptr<GameObject> workbench = World::NewRoot();
  SubtreeCopier copier;
  GameObject& copy = copier.Copy(subtree, workbench->transform());

  // It wakes only once it stands where it belongs.
  copy.SetActive(false);
  copy.transform().SetParent(parent, false);
  if (placement) {
    copy.transform().SetPosition(placement->position);
    copy.transform().SetRotation(placement->rotation);
  }
  // Read from the original, since the copy was switched off above.
  copy.SetActive(subtree.activeSelf());
  // For a component the map leads to its twin, for a game object to the copy itself.
  return copier.CopyOf(original);
}

}  // namespace hedgelight
