#pragma once

#include <cstdint>

#include "engine/physics/shape.h"
#include "engine/scene/transform.h"

struct btBroadphaseProxy;

namespace hedgelight {

class Rigidbody;

/// Gives its object a shape that casts hit and bodies run into. Sizes are in the object's own
/// space; a change to them is noticed when the collider is next enabled or moved.
class Collider : public Component, private TransformWatcher {
 public:
  bool isTrigger = false;  ///< Reports what enters and leaves, and stops nothing.
  Vector3 center;

  /// Where it is now.
  virtual Shape shape() const = 0;

  /// The enabled body on this object or the nearest one above it, if any.
  Ref<Rigidbody> attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeInfo<Collider>& type);

 private:
  friend class PhysicsWorld;

  void OnTransformMoved() final;

  /// Counts up with every enabling, and is 0 while disabled. All results come in this order.
  std::uint64_t serial_ = 0;
  bool queuedForSync_ = false;
  btBroadphaseProxy* proxy_ = nullptr;
  // As of the last sync.
  Shape syncedShape_;
  Ref<Rigidbody> body_;
};

class BoxCollider : public Collider {
 public:
  Vector3 size = Vector3::one;

  Shape shape() const override;

  static void Describe(TypeInfo<BoxCollider>& type);
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;  ///< Grows with the largest of the object's three scales.

  Shape shape() const override;

  static void Describe(TypeInfo<SphereCollider>& type);
};

}  // namespace hedgelight
