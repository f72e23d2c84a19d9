#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

enum class ForceMode {
  Force,           ///< Acts for one fixed step, against the mass.
  VelocityChange,  ///< Added to the velocity as it is.
};

/// Makes the colliders on its object and below it one moving thing, which sets off triggers and
/// which walls push out. There is no gravity or friction: pushes are level, never turn the body,
/// and do not come from ground that ends at or below its position.
class Rigidbody : public Component {
 public:
  float mass = 1.0f;
  float drag = 0.0f;         ///< The share of its velocity lost in a second, roughly.
  bool isKinematic = false;  ///< Moved through its transform alone; to other bodies, a wall.
  Vector3 velocity;          ///< World units a second.
  Vector3 angularVelocity;   ///< Radians a second, about the world's axes.

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeInfo<Rigidbody>& type);

 private:
  friend class PhysicsWorld;

  void Coast(float seconds);
  /// Moves out of something, and stops moving into it.
  void Yield(Vector3 push);
};

}  // namespace hedgelight
