/*
 * Moves bodies, answers casts and overlaps, and reports triggers, working from copies of the
 * colliders' shapes. Colliders that are enabled or report a move wait in a queue until Sync copies
 * their shapes into the search tree, so Sync has to run before a search; Cast and Overlap call it
 * themselves. A serial above 0 marks a collider as enabled, and serials also give results a stable
 * order. In a step, bodies move and are pushed out of walls before touches are gathered and
 * compared with those of the step before.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/physics/rigidbody.h"

namespace hedgelight {
namespace {

/// World units. Ground may end this far above a body's position and still be under its feet.
constexpr float kFootTolerance = 0.01f;
/// Enough for a body wedged in a corner; anything left over is dealt with in the next step.
constexpr int kMostPushesPerStep = 4;
constexpr size_t kUsualMostResults = 128;

}  // namespace

PhysicsWorld::PhysicsWorld() {
  touches_.reserve(kUsualMostResults);
  formerTouches_.reserve(kUsualMostResults);
  hits_.reserve(kUsualMostResults);
  overlaps_.reserve(kUsualMostResults);
}

void PhysicsWorld::Step(float seconds) {
  for (Rigidbody* body : bodies_) body->Coast(seconds);
  Sync();
  // Goes by index because PushOut runs Sync, which can add to carried_ or erase from it and so
  // invalidate iterators.
  for (size_t i = 0; i < carried_.size(); ++i) PushOut(*carried_[i]);

  touches_.swap(formerTouches_);
  FindTouches();
  // If A and B touched before and B and C touch now, A gets an exit, C an enter and B a stay.
  Announce(formerTouches_, touches_, Among::No, &Component::OnTriggerExit);
  Announce(touches_, formerTouches_, Among::No, &Component::OnTriggerEnter);
  Announce(touches_, formerTouches_, Among::Yes, &Component::OnTriggerStay);
}

std::span<const RaycastHit> PhysicsWorld::Cast(Vector3 origin, Vector3 direction, float maxDistance,
                                               LayerMask layers) {
  Sync();
  hits_.clear();
  for (Collider* collider : space_.FindAlong(origin, direction, maxDistance)) {
    if (!layers.Contains(collider->gameObject().layer)) continue;
    const std::optional<Shape::Entry> entry = collider->syncedShape_.Raycast(origin, direction);
    if (!entry || entry->distance > maxDistance) continue;
    hits_.push_back(
        {collider, origin + direction * entry->distance, entry->normal, entry->distance});
  }
  // The serial settles equal distances, so the order does not depend on how the tree was searched.
  std::ranges::sort(hits_, {}, [](const RaycastHit& hit) {
    return std::pair(hit.distance, hit.collider->serial_);
  });
  return hits_;
}

std::span<const Ref<Collider>> PhysicsWorld::Overlap(const Shape& shape, LayerMask layers) {
  Sync();
  overlaps_.clear();
  for (Collider* collider : space_.FindNear(shape.bounds())) {
    if (layers.Contains(collider->gameObject().layer) &&
        space_.Separation(shape, collider->syncedShape_))
      overlaps_.push_back(collider);
  }
  std::ranges::sort(overlaps_, {}, [](const Ref<Collider>& collider) { return collider->serial_; });
  return overlaps_;
}

// A collider that is enabled again gets a new serial, so touches recorded under its old one no
// longer match it.
void PhysicsWorld::Add(Collider& collider) {
  collider.serial_ = ++lastSerial_;
  QueueForSync(collider);
}

// Serial 0 makes Sync pass over a collider that is still queued. The queued flag stays set, so
// enabling it again before that Sync does not queue it twice.
void PhysicsWorld::Remove(Collider& collider) {
  collider.serial_ = 0;
  SetBody(collider, nullptr);
  if (collider.proxy_) space_.Remove(std::exchange(collider.proxy_, nullptr));
}

void PhysicsWorld::QueueForSync(Collider& collider) {
  if (!std::exchange(collider.queuedForSync_, true)) unsynced_.push_back(collider);
}

// Bodies are not assigned here; the next Sync looks up the body of each queued collider afresh.
void PhysicsWorld::Add(Rigidbody& body) {
  bodies_.push_back(&body);
  body.gameObject().ForEachInChildren<Collider>(
      [this](Collider& collider) { QueueForSync(collider); });
}

void PhysicsWorld::Remove(Rigidbody& body) {
  std::erase(bodies_, &body);
  // Runs backwards because SetBody erases entry i, which shifts only entries already visited.
  for (size_t i = carried_.size(); i-- > 0;) {
    if (carried_[i]->body_ == &body) SetBody(*carried_[i], nullptr);
  }
}

void PhysicsWorld::Sync() {
  for (const Ref<Collider>& collider : unsynced_) {
    if (!collider) continue;
    // Cleared before the check for a disabled collider, which could otherwise never be queued
    // again.
    collider->queuedForSync_ = false;
    if (collider->serial_ == 0) continue;
    SyncShape(*collider);
    SetBody(*collider, collider->attachedRigidbody());
  }
  unsynced_.clear();
}

// When the bounds are not finite, a collider already in the tree keeps its last good shape and
// place, and a new one stays out.
void PhysicsWorld::SyncShape(Collider& collider) {
  const Shape shape = collider.shape();
  const Bounds bounds = shape.bounds();
  // One box without a place would spoil every search that passes through its branch of the tree.
  if (!IsFinite(bounds.max())) return;

  collider.syncedShape_ = shape;
  if (collider.proxy_) {
    space_.Move(collider.proxy_, bounds);
  } else {
    collider.proxy_ = space_.Insert(collider, bounds);
  }
}

// Keeps carried_ equal to the colliders that have a body, each listed once. Both tests need the
// old body_, so it is assigned last; a change from one body to another leaves the list as it is. A
// disabled body counts as none.
void PhysicsWorld::SetBody(Collider& collider, Ref<Rigidbody> body) {
  if (body && !body->isActiveAndEnabled()) body = nullptr;
  if (body && !collider.body_) carried_.push_back(&collider);
  if (!body && collider.body_) std::erase(carried_, &collider);
  collider.body_ = body;
}

// The deepest overlap goes first. Along a hedge that is the block straight ahead, and leaving it
// also clears the corners of its neighbours, which would otherwise snag the body.
void PhysicsWorld::PushOut(Collider& collider) {
  if (collider.isTrigger || collider.body_->isKinematic) return;
  for (int pushes = 0; pushes < kMostPushesPerStep; ++pushes) {
    const Vector3 push = DeepestPush(collider);
    if (push == Vector3::zero) return;
    collider.body_->Yield(push);
    // The next round reads synced shapes, so this move has to reach them first.
    Sync();
  }
}

Vector3 PhysicsWorld::DeepestPush(const Collider& collider) {
  // For a body at height 2, a block whose top is at 2.005 is ground and is ignored, while one that
  // reaches 3 pushes.
  const float feet = collider.body_->transform().position().y + kFootTolerance;
  Vector3 deepest;
  for (const Collider* other : space_.FindNear(collider.syncedShape_.bounds())) {
    if (other->isTrigger || other->body_ == collider.body_) continue;
    if (other->syncedShape_.bounds().max().y <= feet) continue;
    Vector3 push = LevelPush(collider.syncedShape_, other->syncedShape_);
    // Halved before the comparison: an overlap of 0.6 with a movable body counts as 0.3 and loses
    // to one of 0.4 with a wall.
    if (other->body_ && !other->body_->isKinematic) push /= 2;  // The other gives way too.
    if (push.sqrMagnitude() > deepest.sqrMagnitude()) deepest = push;
  }
  return deepest;
}

// Takes the obstacle by value because it may stretch it. For a sphere of radius 0.5 and an upright
// box of half size 1, the half sizes sum to 1.5 on each axis, a length of about 2.6, so the box's
// half height grows by about 5.2 and the shortest way out becomes sideways. Any height left in the
// push is dropped.
Vector3 PhysicsWorld::LevelPush(const Shape& shape, Shape obstacle) {
  std::optional<Vector3> push = space_.Separation(shape, obstacle);
  if (push && obstacle.kind == Shape::Kind::Box && Mathf::Abs(push->y) > kVectorEpsilon) {
    // The shortest way out is over or under, so ask again of a box too tall for that.
    const Vector3 ownUp = Vector3::Abs(Quaternion::Inverse(obstacle.rotation) * Vector3::up);
    obstacle.halfSize += ownUp * (obstacle.halfSize + shape.halfSize).magnitude() * 2;
    push = space_.Separation(shape, obstacle);
  }
  return push ? Vector3{push->x, 0, push->z} : Vector3::zero;
}

void PhysicsWorld::FindTouches() {
  touches_.clear();
  for (Collider* collider : carried_) {
    for (Collider* other : space_.FindNear(collider->syncedShape_.bounds())) {
      if (!(collider->isTrigger || other->isTrigger) || other->body_ == collider->body_) continue;
      const auto [first, second] = std::ranges::minmax(collider, other, {}, &Collider::serial_);
      // With serials 3 and 7 both carried, 3 records the pair and 7 skips it. If 3 has no body it
      // never searches, so 7 records the pair.
      if (other->body_ && other == first) continue;  // It finds this pair itself.
      if (space_.Separation(collider->syncedShape_, other->syncedShape_)) {
        touches_.push_back({{first->serial_, second->serial_}, first, second});
      }
    }
  }
  // Announce uses a binary search on these lists, which needs this order.
  std::ranges::sort(touches_, {}, &Touch::serials);
}

void PhysicsWorld::Announce(const std::vector<Touch>& touches, const std::vector<Touch>& others,
                            Among among, void (Component::*message)(Collider&)) {
  for (const Touch& touch : touches) {
    const bool found = std::ranges::binary_search(others, touch.serials, {}, &Touch::serials);
    if (found != (among == Among::Yes)) continue;
    // Hiding a collider, even in an earlier message of this step, ends its touches in silence.
    if (!touch.first || !touch.second ||
        touch.serials != std::pair(touch.first->serial_, touch.second->serial_))
      continue;
    // Each side is told of the other, the one enabled earlier first.
    touch.first->gameObject().SendTrigger(message, *touch.second);
    touch.second->gameObject().SendTrigger(message, *touch.first);
  }
}

}  // namespace hedgelight
