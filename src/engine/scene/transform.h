#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace hedgelight {

/// Hears that a transform's place in the world has changed: once, and again only after somebody has
/// read its world position, rotation or scale. It should only take note, since the hierarchy may be
/// in the middle of a change.
class TransformWatcher {
 public:
  virtual void OnTransformMoved() = 0;

 protected:
  ~TransformWatcher() = default;
};

/// An object's position, rotation and scale, and its place among parents and children.
class Transform final : public Component {
 public:
  /// Walks by index, so the loop's body may add children.
  struct Children {
    struct End {};

    Children begin() const { return *this; }
    End end() const { return {}; }
    bool operator==(End) const { return index >= parent->childCount(); }
    void operator++() { ++index; }
    Transform& operator*() const { return parent->GetChild(index); }

    const Transform* parent;
    int index = 0;
  };

  Vector3 localPosition() const { return localPosition_; }
  Quaternion localRotation() const { return localRotation_; }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalPosition(Vector3 position);
  void SetLocalRotation(Quaternion rotation);
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  void SetLocalScale(Vector3 scale);

  Vector3 position() const { return world().position; }
  Quaternion rotation() const { return world().rotation; }
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  /// The scale in the world, leaving out any shear.
  Vector3 lossyScale() const;
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

  Vector3 right() const { return rotation() * Vector3::right; }
  Vector3 up() const { return rotation() * Vector3::up; }
  Vector3 forward() const { return rotation() * Vector3::forward; }

  /// Along and about the object's own axes.
  void Translate(Vector3 offset) { SetPosition(position() + rotation() * offset); }
  void Rotate(Vector3 degrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(degrees)); }

  Vector3 TransformPoint(Vector3 local) const { return position() + TransformVector(local); }
  /// Rotates and scales.
  Vector3 TransformVector(Vector3 local) const;
  /// An axis scaled to nothing gives 0.
  Vector3 InverseTransformPoint(Vector3 point) const;

  /// Empty at the top of a scene.
  Ref<Transform> parent() const;
  /// Null moves the object to the top of the running scene.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  /// Also true of the transform itself.
  bool IsChildOf(const Transform& ancestor) const;

  int childCount() const { return static_cast<int>(gameObject().children_.size()); }
  Transform& GetChild(int index) const { return At(gameObject().children_, index)->transform(); }
  Children children() const { return {this}; }
  /// Follows names, "." and ".." between slashes, through hidden objects too.
  Ref<Transform> Find(std::string_view path) const;

  /// An index past the end makes it the last.
  void SetSiblingIndex(int index);

  /// The watcher must remove itself before it dies.
  void AddWatcher(TransformWatcher& watcher) { watchers_.push_back(&watcher); }
  void RemoveWatcher(TransformWatcher& watcher) { std::erase(watchers_, &watcher); }

  static void Describe(TypeInfo<Transform>& type);

 private:
  friend class GameObject;

  struct WorldFrame {
    Vector3 position;
    Quaternion rotation;
    Vector3 x, y, z;  ///< The local axes, scaled.
  };

  const WorldFrame& world() const {
    if (stale_) UpdateWorld();
    return world_;
  }
  void UpdateWorld() const;
  void MarkMoved();
  /// Unlike `parent`, also the unseen root of a scene.
  Transform* above() const;

  Vector3 localPosition_{};
  Quaternion localRotation_ = Quaternion::identity;
  Vector3 localScale_ = Vector3::one;
  mutable bool stale_ = true;  ///< When set, it is set on all descendants too.
  mutable WorldFrame world_;
  std::vector<TransformWatcher*> watchers_;
};

}  // namespace hedgelight
