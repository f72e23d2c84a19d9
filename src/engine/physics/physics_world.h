#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/host/service.h"
#include "engine/physics/collision_space.h"
#include "engine/physics/physics.h"

namespace hedgelight {

/// Keeps track of the enabled colliders and bodies. What stands still costs nothing: colliders
/// report their own moves, and only those that bodies carry look for contacts.
class PhysicsWorld : public Service<PhysicsWorld> {
 public:
  PhysicsWorld();

  /// Moves the bodies, pushes them out of walls, then sends trigger exits and enters.
  void Step(float seconds);

  /// `direction` has length 1.
  std::span<const RaycastHit> Cast(Vector3 origin, Vector3 direction, float maxDistance,
                                   LayerMask layers);
  std::span<const Ref<Collider>> Overlap(const Shape& shape, LayerMask layers);

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void QueueForSync(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);

 private:
  /// Two overlapping colliders, of which at least one is a trigger.
  struct Touch {
    std::pair<std::uint64_t, std::uint64_t> serials;  ///< The lower first.
    Ref<Collider> first, second;
  };

  void Sync();
  void SyncShape(Collider& collider);
  void SetBody(Collider& collider, Ref<Rigidbody> body);

  void PushOut(Collider& collider);
  Vector3 DeepestPush(const Collider& collider);
  Vector3 LevelPush(const Shape& shape, Shape obstacle);

  void FindTouches();
  enum class Among : bool { No, Yes };
  /// Sends `message` for each of `touches` that is, or is not, among `others`.
  static void Announce(const std::vector<Touch>& touches, const std::vector<Touch>& others,
                       Among among, void (Component::*message)(Collider&));

  CollisionSpace space_;
  std::uint64_t lastSerial_ = 0;
  std::vector<Ref<Collider>> unsynced_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Collider*> carried_;              ///< Those that have a body.
  std::vector<Touch> touches_, formerTouches_;  ///< Sorted by their serials.
  std::vector<RaycastHit> hits_;
  std::vector<Ref<Collider>> overlaps_;
};

}  // namespace hedgelight
