#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/shape.h"

struct btBroadphaseProxy;

namespace hedgelight {

class Collider;

/// Finds which colliders are near a place, and how far two shapes overlap. All that the engine
/// asks of Bullet goes through here.
class CollisionSpace {
 public:
  using Proxy = btBroadphaseProxy;

  CollisionSpace();
  ~CollisionSpace();

  Proxy* Insert(Collider& collider, const Bounds& bounds);
  void Move(Proxy* proxy, const Bounds& bounds);
  void Remove(Proxy* proxy);

  /// Candidates by their bounds alone, in no particular order. Valid until the next search.
  const std::vector<Collider*>& FindNear(const Bounds& bounds);
  const std::vector<Collider*>& FindAlong(Vector3 origin, Vector3 direction, float length);

  /// The shortest move that takes `shape` out of `obstacle`; nothing when they do not overlap.
  std::optional<Vector3> Separation(const Shape& shape, const Shape& obstacle);

 private:
  struct Bullet;

  void BalanceIfGrown();

  std::unique_ptr<Bullet> bullet_;
  std::vector<Collider*> found_;
  int insertedSinceBalance_ = 0;
};

}  // namespace hedgelight
