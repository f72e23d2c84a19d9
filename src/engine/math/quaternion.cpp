#include "engine/math/quaternion.h"

#include <fmt/core.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace hedgelight {
namespace {

/// Below this cosine of the pitch, yaw and roll turn about one axis and cannot be told apart.
constexpr double kGimbalLockCosine = 1e-4;
/// Degrees. Rounding error must not make an angle of 0 read back as 359.9999.
constexpr double kAngleNoise = 1e-4;

// Doubles inside, so that angles survive the round trip through a quaternion.
glm::dvec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
glm::dquat ToGlm(Quaternion q) { return {q.w, q.x, q.y, q.z}; }

Quaternion FromGlm(const glm::dquat& q) {
  const glm::quat narrow(q);
  return {narrow.x, narrow.y, narrow.z, narrow.w};
}

glm::dquat Turn(double degrees, Vector3 axis) {
  return glm::angleAxis(glm::radians(degrees), ToGlm(axis));
}

float ToWrappedDegrees(double radians) {
  const double degrees = glm::degrees(radians);
  if (std::abs(degrees) < kAngleNoise) return 0;
  return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

}  // namespace

Vector3 Quaternion::eulerAngles() const {
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(ToGlm(*this)));
  const glm::dvec3 right = axes[0], up = axes[1], forward = axes[2];
  const double pitchCosine = std::hypot(forward.x, forward.z);
  if (pitchCosine < kGimbalLockCosine) {
    return {forward.y < 0 ? 90.0f : 270.0f, ToWrappedDegrees(std::atan2(-right.z, right.x)), 0};
  }
  return {ToWrappedDegrees(std::atan2(-forward.y, pitchCosine)),
          ToWrappedDegrees(std::atan2(forward.x, forward.z)),
          ToWrappedDegrees(std::atan2(right.y, up.y))};
}

Quaternion Quaternion::normalized() const { return FromGlm(glm::normalize(ToGlm(*this))); }

Quaternion Quaternion::Euler(Vector3 degrees) {
  return FromGlm(Turn(degrees.y, Vector3::up) * Turn(degrees.x, Vector3::right) *
                 Turn(degrees.z, Vector3::forward));
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  return axis == Vector3::zero ? identity : FromGlm(Turn(degrees, axis.normalized()));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  forward = forward.normalized();
  if (forward == Vector3::zero) return identity;

  Vector3 right = Vector3::Cross(up, forward).normalized();
  // Looking along `up` leaves the roll open, so any perpendicular will do.
  if (right == Vector3::zero) right = Vector3::Cross(Vector3::up, forward).normalized();
  if (right == Vector3::zero) right = Vector3::right;
  return FromGlm(glm::quat_cast(
      glm::dmat3(ToGlm(right), ToGlm(Vector3::Cross(forward, right)), ToGlm(forward))));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return FromGlm(glm::normalize(glm::slerp(ToGlm(a), ToGlm(b), double{Mathf::Clamp01(t)})));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  const Quaternion turn = Inverse(a) * b;
  return 2 * std::atan2(Vector3{turn.x, turn.y, turn.z}.magnitude(), std::abs(turn.w)) *
         Mathf::Rad2Deg;
}

std::string ToString(Quaternion q) {
  return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", q.x, q.y, q.z, q.w);
}

}  // namespace hedgelight
