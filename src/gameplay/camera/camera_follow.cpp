#include "gameplay/camera/camera_follow.h"

#include "core/game_manager.h"
#include "engine/host/time.h"
#include "engine/scene/type_info.h"
#include "gameplay/camera/camera_shaker.h"

namespace hedgelight {
namespace {

constexpr float kOffsetEasing = 5.0f;    // The share of the gap closed in a second.
constexpr float kCatchUpSeconds = 1.2f;  // For the part of the distance beyond `speed`.
constexpr float kShakeFadeSpeed = 1.0f;  // Units a second.

}  // namespace

void CameraFollow::Describe(TypeInfo<CameraFollow>& type) {
  type.Field("speed", &CameraFollow::speed)
      .Required("cameraTransform", &CameraFollow::cameraTransform)
      .Required("target", &CameraFollow::target)
      .Field("defaultTarget", &CameraFollow::defaultTarget)
      .Field("offset", &CameraFollow::offset)
      .Field("wantedOffset", &CameraFollow::wantedOffset)
      .Hook("SetTarget", &CameraFollow::SetTarget)
      .Hook("ResetTarget", &CameraFollow::ResetTarget)
      .Hook("SetSpeed", &CameraFollow::SetSpeed)
      .Hook("SetOffsetZ", &CameraFollow::SetOffsetZ);
}

void CameraFollow::LateUpdate() {
  if (GameManager::Instance->paused) return;
  const float deltaTime = Time::deltaTime();
  offset = Vector3::Lerp(offset, wantedOffset, kOffsetEasing * deltaTime);
  FollowTarget(deltaTime);
  UpdateShake(deltaTime);
  cameraTransform->SetPosition(rest + shake);
}

// The shake stays out of what eases, or each frame's would add to the last and a higher frame rate
// would shake further.
void CameraFollow::FollowTarget(float deltaTime) {
  // Whoever placed the camera since the last frame, the scene at its start included, placed its
  // rest too.
  const Vector3 placed = cameraTransform->position();
  if (placed != rest + shake) rest = placed;

  const Vector3 to = target->position() + offset;
  const float lag = Mathf::Max(Vector3::Distance(rest, to) - speed, 0.0f);
  const float step = (speed + lag / kCatchUpSeconds) * deltaTime;
  rest = Vector3::MoveTowards(rest, to, step);
}

void CameraFollow::UpdateShake(float deltaTime) {
  if (CameraShaker::Active.empty()) {
    shake = Vector3::MoveTowards(shake, Vector3::zero, kShakeFadeSpeed * deltaTime);
    return;
  }
  Vector2 sum;
  for (const Ref<CameraShaker>& shaker : CameraShaker::Active) sum += shaker->Offset();
  shake = {sum.x, 0.0f, sum.y};
}

}  // namespace hedgelight
