/*
 * Moves a body by its velocities and stops it at walls. While enabled it is registered with
 * PhysicsWorld, whose step calls Coast on each body first and then Yield for each push out of an
 * obstacle.
 */
#include "engine/physics/rigidbody.h"

#include "engine/host/time.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void Rigidbody::Describe(TypeInfo<Rigidbody>& type) {
  type.Field("mass", &Rigidbody::mass)
      .Field("drag", &Rigidbody::drag)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("velocity", &Rigidbody::velocity);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  constexpr float kLeastMass = 1e-6f;
  if (isKinematic) return;
  // A force of 10 on a mass of 2 over a step of 0.02 adds 0.1 to the velocity. The least mass
  // keeps a mass of 0 from dividing by zero.
  if (mode == ForceMode::Force) force *= Time::fixedDeltaTime() / Mathf::Max(mass, kLeastMass);
  velocity += force;
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Rigidbody::OnDisable() { PhysicsWorld::Get().Remove(*this); }

void Rigidbody::Coast(float seconds) {
  if (isKinematic) return;
  // A drag of 2 over 0.02 seconds keeps 0.96 of the velocity. The clamp makes a very large drag
  // stop the body instead of reversing it.
  velocity *= Mathf::Clamp01(1 - drag * seconds);
  if (velocity != Vector3::zero)
    transform().SetPosition(transform().position() + velocity * seconds);
  if (angularVelocity != Vector3::zero) {
    const float degrees = angularVelocity.magnitude() * Mathf::Rad2Deg * seconds;
    // Multiplying from the left turns about the world's axes, and normalizing keeps rounding
    // errors from building up.
    transform().SetRotation(
        (Quaternion::AngleAxis(degrees, angularVelocity) * transform().rotation()).normalized());
  }
}

void Rigidbody::Yield(Vector3 push) {
  transform().SetPosition(transform().position() + push);
  const Vector3 away = push.normalized();
  // Removes only the part that runs against the push: pushed along +x, a velocity of (-3, 0, 2)
  // becomes (0, 0, 2), so the body slides on.
  velocity -= away * Mathf::Min(Vector3::Dot(velocity, away), 0.0f);
}

}  // namespace hedgelight
