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

  const Vector3 from = cameraTransform->position();
  const Vector3 to = target->position() + offset;
  const float lag = Mathf::Max(Vector3::Distance(from, to) - speed, 0.0f);
  const float step = (speed + lag / kCatchUpSeconds) * deltaTime;

  UpdateShake(deltaTime);
  cameraTransform->SetPosition(Vector3::MoveTowards(from, to, step) + shake);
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
