/*
 * Keeps a padded box for each collider in a Bullet tree, and separately measures how far one shape
 * must move to leave another. The searches by box and by ray yield only candidates whose boxes are
 * met, so a caller still has to test the shapes themselves. Both refill one shared list, so a
 * result lasts until the next search. Separation builds its two shapes afresh and does not consult
 * the tree.
 */
#include "engine/physics/collision_space.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletCollisionCommon.h>

namespace hedgelight {
namespace {

/// World units added round every entry, so that a ray along a face still finds it.
constexpr float kBoundsPadding = 0.01f;
/// Stands in for an endless ray.
constexpr float kLongestRay = 1e6f;
/// World units. The tree multiplies lengths, and falls apart when they overflow.
constexpr float kFarthestEntry = 1e6f;
// Reserved once, so that ordinary searches allocate nothing; a larger result still grows the list.
constexpr size_t kUsualMostCandidates = 256;

btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
// Clamps each axis by itself, so an infinite bound ends up at 1e6 and the other axes stay as they
// are.
Vector3 WithinReach(Vector3 v) {
  const Vector3 limit = Vector3::one * kFarthestEntry;
  return Vector3::Min(Vector3::Max(v, -limit), limit);
}
btVector3 PaddedMin(const Bounds& bounds) {
  return ToBullet(WithinReach(bounds.min()) - Vector3::one * kBoundsPadding);
}
btVector3 PaddedMax(const Bounds& bounds) {
  return ToBullet(WithinReach(bounds.max()) + Vector3::one * kBoundsPadding);
}

// Bullet sets these pools aside up front, and a single pair needs only a few entries.
btDefaultCollisionConstructionInfo PoolsForOnePairAtATime() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 4;
  return info;
}

/// A shape as Bullet sees it, for the length of one test.
class Solid : public btCollisionObject {
 public:
  // Both shapes are built, and the kind picks the one that Bullet sees.
  explicit Solid(const Shape& shape) : box_(ToBullet(shape.halfSize)), sphere_(shape.radius()) {
    box_.setMargin(0);  // A margin would round the edges.
    m_collisionShape =
        shape.kind == Shape::Kind::Box ? static_cast<btCollisionShape*>(&box_) : &sphere_;
    const Quaternion q = shape.rotation;
    setWorldTransform(btTransform({q.x, q.y, q.z, q.w}, ToBullet(shape.center)));
    setCollisionFlags(CF_DYNAMIC_OBJECT);
  }

 private:
  btBoxShape box_;
  btSphereShape sphere_;
};

// Keeps the deepest of the contacts that Bullet reports for a pair, as the move that takes the
// mover out.
struct DeepestContact : btCollisionWorld::ContactResultCallback {
  explicit DeepestContact(const btCollisionObject& mover) : mover(mover) {}

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // A positive distance is a gap. Since depth starts at 0, shapes that are apart or just touch
    // leave the separation empty.
    if (-point.getDistance() <= depth) return 0;
    depth = -point.getDistance();
    // The normal points from the second object to the first, so the mover goes along it when it is
    // first and against it when it is second.
    const btVector3 move =
        point.m_normalWorldOnB * (first->getCollisionObject() == &mover ? depth : -depth);
    separation = Vector3{move.x(), move.y(), move.z()};
    return 0;
  }

  const btCollisionObject& mover;
  float depth = 0;
  std::optional<Vector3> separation;
};

/// Serves searches by box as well as by ray.
struct Collector : btBroadphaseRayCallback {
  explicit Collector(std::vector<Collider*>& found) : found(found) { found.clear(); }

  void Aim(const btVector3& direction, float length) {
    for (int axis = 0; axis < 3; ++axis) {
      // An axis along which the ray does not move gets a huge inverse in place of a division by
      // zero.
      m_rayDirectionInverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
      m_signs[axis] = direction[axis] < 0;
    }
    // Counted in lengths of the direction vector, as is the end point in FindAlong: for (0, 0, 2)
    // and a length of 5, both lie 10 units out.
    m_lambda_max = length;
  }

  bool process(const btBroadphaseProxy* proxy) override {
    // Insert stored the collider here. Candidates arrive in the tree's order, not by distance.
    found.push_back(static_cast<Collider*>(proxy->m_clientObject));
    return true;
  }

  std::vector<Collider*>& found;
};

}  // namespace

struct CollisionSpace::Bullet {
  Bullet() {
    // Only the few moving colliders ask what they touch, so the tree need not track every pair.
    tree.m_deferedcollide = true;
    // The exact sphere-box test, in place of the general one that iterates.
    boxSphere.m_swapped = true;
    // Separation's contactPairTest looks in the closest-points table, by the kinds of the first
    // and second shape, so both orders are registered.
    dispatcher.registerClosestPointsCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                               &sphereBox);
    dispatcher.registerClosestPointsCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                               &boxSphere);
  }

  btSphereBoxCollisionAlgorithm::CreateFunc sphereBox, boxSphere;
  // The order of these members matters: the dispatcher needs the configuration, and the world
  // needs all three, so they are built before it and destroyed after it.
  btDefaultCollisionConfiguration configuration{PoolsForOnePairAtATime()};
  btCollisionDispatcher dispatcher{&configuration};
  // Takes the place of the cache that the tree would otherwise make for itself, and stores no
  // pairs.
  btNullPairCache noPairs;
  btDbvtBroadphase tree{&noPairs};
  btCollisionWorld world{&dispatcher, &tree, &configuration};
};

CollisionSpace::CollisionSpace() : bullet_(std::make_unique<Bullet>()) {
  found_.reserve(kUsualMostCandidates);
}

CollisionSpace::~CollisionSpace() = default;

// The tree keeps the collider's address, so the collider must be removed before it is destroyed.
CollisionSpace::Proxy* CollisionSpace::Insert(Collider& collider, const Bounds& bounds) {
  ++insertedSinceBalance_;
  return bullet_->tree.createProxy(PaddedMin(bounds), PaddedMax(bounds), BOX_SHAPE_PROXYTYPE,
                                   &collider, 0, 0, &bullet_->dispatcher);
}

void CollisionSpace::Move(Proxy* proxy, const Bounds& bounds) {
  bullet_->tree.setAabb(proxy, PaddedMin(bounds), PaddedMax(bounds), &bullet_->dispatcher);
}

void CollisionSpace::Remove(Proxy* proxy) {
  // Frees the proxy, which must not be used afterwards.
  bullet_->tree.destroyProxy(proxy, &bullet_->dispatcher);
}

const std::vector<Collider*>& CollisionSpace::FindNear(const Bounds& bounds) {
  BalanceIfGrown();
  Collector collector(found_);
  bullet_->tree.aabbTest(ToBullet(bounds.min()), ToBullet(bounds.max()), collector);
  return found_;
}

const std::vector<Collider*>& CollisionSpace::FindAlong(Vector3 origin, Vector3 direction,
                                                        float length) {
  BalanceIfGrown();
  // An infinite length times a zero in the direction would make the end point not a number.
  length = Mathf::Min(length, kLongestRay);
  Collector collector(found_);
  collector.Aim(ToBullet(direction), length);
  bullet_->tree.rayTest(ToBullet(origin), ToBullet(origin + direction * length), collector);
  return found_;
}

// For a box sunk 0.3 into a floor, this is a move of 0.3 upwards.
std::optional<Vector3> CollisionSpace::Separation(const Shape& shape, const Shape& obstacle) {
  Solid mover(shape), other(obstacle);
  DeepestContact contact(mover);
  bullet_->world.contactPairTest(&mover, &other, contact);
  return contact.separation;
}

// A level arrives row by row, which grows a lopsided tree.
void CollisionSpace::BalanceIfGrown() {
  constexpr int kFewestWorthBalancing = 64;
  constexpr int kLeavesPerCluster = 4;
  // Bullet shifts resting entries to its fixed set only while it updates pairs, which nothing here
  // asks for, so the leaves are all in this one.
  btDbvt& tree = bullet_->tree.m_sets[btDbvtBroadphase::DYNAMIC_SET];
  // Waiting for growth by a share of the tree keeps rebuilds rare: 1000 leaves need 500 insertions
  // since the last one, and trees below 128 leaves need 64.
  if (insertedSinceBalance_ < Mathf::Max(kFewestWorthBalancing, tree.m_leaves / 2)) return;
  tree.optimizeTopDown(kLeavesPerCluster);
  insertedSinceBalance_ = 0;
}

}  // namespace hedgelight
