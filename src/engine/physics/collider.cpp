/*
 * Enters each enabled collider in the physics world, watches its transform meanwhile, and turns
 * its local sizes into a shape in world space. A move only queues the collider for a sync.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void Collider::Describe(TypeInfo<Collider>& type) {
  type.Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
}

Ref<Rigidbody> Collider::attachedRigidbody() const {
  const Ref<Rigidbody> body = gameObject().GetComponentInParent<Rigidbody>();
  return body && body->enabled() ? body : nullptr;
}

void Collider::OnEnable() {
  transform().AddWatcher(*this);
  PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
  transform().RemoveWatcher(*this);
  PhysicsWorld::Get().Remove(*this);
}

void Collider::OnTransformMoved() { PhysicsWorld::Get().QueueForSync(*this); }

void BoxCollider::Describe(TypeInfo<BoxCollider>& type) {
  type.Base<Collider>().Field("size", &BoxCollider::size);
}

Shape BoxCollider::shape() const {
  // Abs keeps the half sizes positive under a mirroring scale: a size of 3 scaled by -2 gives 3,
  // not -3.
  return {Shape::Kind::Box, transform().TransformPoint(center), transform().rotation(),
          Vector3::Abs(Vector3::Scale(size, transform().lossyScale())) / 2};
}

void SphereCollider::Describe(TypeInfo<SphereCollider>& type) {
  type.Base<Collider>().Field("radius", &SphereCollider::radius);
}

Shape SphereCollider::shape() const {
  const Vector3 radii = Vector3::Abs(transform().lossyScale() * radius);
  // A sphere cannot stretch, so the largest scale wins: radius 0.5 under scales of 1, -4 and 2
  // becomes 2.
  return Shape::Sphere(transform().TransformPoint(center),
                       Mathf::Max(radii.x, Mathf::Max(radii.y, radii.z)));
}

}  // namespace hedgelight
