/*
 * Orbits a camera round a target, with easing, zoom and a slow spin when left alone. Input changes
 * only the wanted values: yaw, pitch and wantedDistance. TurnTowardsAngles then eases the rotation
 * towards them, and Place eases the distance and derives the position from both. Init has to come
 * before the first LateUpdate, as it fills these values and makes sure there is a target.
 */
#include "tools/showcase/orbit_camera_rig.h"

#include "engine/host/time.h"
#include "engine/input/input.h"
#include "engine/scene/type_info.h"

namespace hedgelight {
namespace {

// Stands for the frame time in dragging, zooming, easing and the idle delay, so these go by
// updates: an idleDelay of 1 lasts about 50.
constexpr float kFrameStep = 0.02f;
constexpr float kDragZoomShare = 0.125f;
constexpr float kRampGrowth = 0.005f;
constexpr float kFullTurn = 360.0f;

bool IsZoomDragHeld() {
  return Input::GetKey(KeyCode::Mouse2) && Input::GetKey(KeyCode::LeftAlt) &&
         Input::GetKey(KeyCode::LeftControl);
}

}  // namespace

void OrbitCameraRig::Describe(TypeInfo<OrbitCameraRig>& type) {
  type.Field("orbitTarget", &OrbitCameraRig::orbitTarget)
      .Field("focusOffset", &OrbitCameraRig::focusOffset)
      .Field("startDistance", &OrbitCameraRig::startDistance)
      .Field("farLimit", &OrbitCameraRig::farLimit)
      .Field("nearLimit", &OrbitCameraRig::nearLimit)
      .Field("yawSpeed", &OrbitCameraRig::yawSpeed)
      .Field("pitchSpeed", &OrbitCameraRig::pitchSpeed)
      .Field("pitchMin", &OrbitCameraRig::pitchMin)
      .Field("pitchMax", &OrbitCameraRig::pitchMax)
      .Field("zoomSpeed", &OrbitCameraRig::zoomSpeed)
      .Field("smoothing", &OrbitCameraRig::smoothing)
      .Field("idleDelay", &OrbitCameraRig::idleDelay)
      .Field("idleSpinRate", &OrbitCameraRig::idleSpinRate);
}

void OrbitCameraRig::Init() {
  const Transform& camera = transform();
  if (!orbitTarget) {
    orbitTarget = GameObject::Create("Orbit Target").transform();
    // Put straight ahead at the starting distance, so that the camera already looks at it.
    orbitTarget->SetPosition(camera.position() + camera.forward() * startDistance);
  }
  shownDistance = wantedDistance = startDistance;
  smoothedRotation = camera.rotation();
  yaw = Vector3::Angle(Vector3::right, camera.right());
  pitch = Vector3::Angle(Vector3::up, camera.up());
}

float OrbitCameraRig::WrapAndClampAngle(float angle, float min, float max) {
  // Takes off a single turn, so 370 becomes 10 and -370 becomes -10, before the limits apply.
  if (Mathf::Abs(angle) > kFullTurn) angle -= Mathf::Sign(angle) * kFullTurn;
  return Mathf::Clamp(angle, min, max);
}

void OrbitCameraRig::LateUpdate() {
  if (IsZoomDragHeld()) {
    Zoom(Input::GetAxis("Mouse Y") * kDragZoomShare);
  } else if (Input::GetKey(KeyCode::Mouse0)) {
    Orbit();
  } else {
    Idle();
  }
  // The wheel works in every mode. Place comes last because it needs this update's rotation and
  // wanted distance.
  Zoom(Input::GetAxis("Mouse ScrollWheel"));
  Place();
}

void OrbitCameraRig::Orbit() {
  yaw += Input::GetAxis("Mouse X") * yawSpeed * kFrameStep;
  pitch -= Input::GetAxis("Mouse Y") * pitchSpeed * kFrameStep;
  TurnTowardsAngles(kFrameStep * smoothing);
  // Any drag starts the delay and the build-up of the spin again.
  idleTime = idleRamp = 0.0f;
}

void OrbitCameraRig::Idle() {
  idleTime += kFrameStep;
  // A delay of zero or less turns the idle spin off.
  if (idleDelay > 0.0f && idleTime > idleDelay) {
    // Grows faster the larger it is, up to 1. The added step gets it going, as a ramp of 0 would
    // otherwise stay 0; the first gain is 0.0001.
    idleRamp = Mathf::Clamp01(idleRamp + (idleRamp + kFrameStep) * kRampGrowth);
    yaw += Time::deltaTime() * yawSpeed * idleRamp * idleSpinRate;
  }
  // Twice the share used in a drag, so the camera closes in on its angles faster once released.
  TurnTowardsAngles(2 * kFrameStep * smoothing);
}

void OrbitCameraRig::TurnTowardsAngles(float share) {
  // The stored pitch itself is limited, so dragging past a limit leaves nothing to undo on the way
  // back.
  pitch = WrapAndClampAngle(pitch, static_cast<float>(pitchMin), static_cast<float>(pitchMax));
  const Quaternion wanted = Quaternion::Euler(pitch, yaw, 0.0f);
  // Covers a share of what is left each time, so the turn slows as it nears the wanted angles.
  smoothedRotation = Quaternion::Slerp(transform().rotation(), wanted, share);
  transform().SetRotation(smoothedRotation);
}

void OrbitCameraRig::Zoom(float amount) {
  // Scaled by the distance, so zooming is finer close up. With a zoomSpeed of 40, an amount of 0.1
  // takes 10 to 9.2.
  wantedDistance -=
      amount * kFrameStep * static_cast<float>(zoomSpeed) * Mathf::Abs(wantedDistance);
}

void OrbitCameraRig::Place() {
  // Limits the sum of the drag and wheel zooms before the shown distance follows it.
  wantedDistance = Mathf::Clamp(wantedDistance, nearLimit, farLimit);
  shownDistance = Mathf::Lerp(shownDistance, wantedDistance, kFrameStep * smoothing);
  // The offset is in world axes and is subtracted with the rest below, so a positive y lowers the
  // camera.
  const Vector3 toTarget = smoothedRotation * Vector3::forward * shownDistance + focusOffset;
  transform().SetPosition(orbitTarget->position() - toTarget);
}

}  // namespace hedgelight
