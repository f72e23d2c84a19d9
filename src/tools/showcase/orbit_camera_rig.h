#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

/// Orbits a target while the left button is dragged, zooms with the wheel, and begins to circle by
/// itself when left alone. Its easing goes by frames, not by time.
class OrbitCameraRig : public Component {
 public:
  Ref<Transform> orbitTarget;  ///< Created straight ahead when left empty.
  Vector3 focusOffset;         ///< Taken off the target's position.
  float startDistance = 5.0f;
  float farLimit = 20.0f;
  float nearLimit = 0.6f;
  float yawSpeed = 200.0f;
  float pitchSpeed = 200.0f;
  int pitchMin = -80;  ///< Degrees.
  int pitchMax = 80;
  int zoomSpeed = 40;
  float smoothing = 5.0f;
  float idleDelay = 1.0f;  ///< Until it begins to circle; 0 for never.
  float idleSpinRate = 0.1f;

  void Init();
  static float WrapAndClampAngle(float angle, float min, float max);

  static void Describe(TypeInfo<OrbitCameraRig>& type);

  void OnEnable() override { Init(); }
  void Start() override { Init(); }
  void LateUpdate() override;

  float yaw = 0.0f;  ///< Degrees.
  float pitch = 0.0f;
  float shownDistance = 0.0f;
  float wantedDistance = 0.0f;
  Quaternion smoothedRotation;
  float idleTime = 0.0f;
  float idleRamp = 0.0f;  ///< 0 to 1: how far the circling has got up to speed.

 private:
  void Orbit();
  void Idle();
  void TurnTowardsAngles(float share);
  void Zoom(float amount);
  void Place();
};

}  // namespace hedgelight
