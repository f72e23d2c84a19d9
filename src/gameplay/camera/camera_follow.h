#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

/// Moves the camera after a target, the faster the further behind it is, and adds every shake.
class CameraFollow : public Component {
 public:
  static inline Ref<CameraFollow> Instance;

  float speed = 4.0f;  ///< Units a second, when close.
  Ref<Transform> cameraTransform;
  Ref<Transform> target;
  Ref<Transform> defaultTarget;
  Vector3 offset;
  Vector3 wantedOffset;  ///< What `offset` eases towards.

  /// These three act on `Instance`.
  static void SetTarget(Ref<Transform> followed) { Instance->target = followed; }
  static void ResetTarget() { Instance->target = Instance->defaultTarget; }
  static void SetSpeed(float unitsPerSecond) { Instance->speed = unitsPerSecond; }
  void SetOffsetZ(float z) { wantedOffset = {0.0f, 0.0f, z}; }

  static void Describe(TypeInfo<CameraFollow>& type);

  void Awake() override { Instance = this; }
  void LateUpdate() override;

  Vector3 rest;  ///< Where the camera stands without its shake. It eases after the target.
  Vector3 shake;

 private:
  void FollowTarget(float deltaTime);
  void UpdateShake(float deltaTime);
};

}  // namespace hedgelight
