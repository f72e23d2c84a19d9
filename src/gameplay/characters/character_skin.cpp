/*
 * Shows a character as one of several poses and fits its look to the ground beneath it. Each frame
 * a ray finds the ground object, whose name supplies a code and whose GroundSurface supplies depth
 * and tint. The water steps then use these to swap the dry and wet looks, run the splash and
 * stretch the water line. CharacterMotor reads the same ground to sink and carry the character,
 * while poses change only on request.
 */
#include "gameplay/characters/character_skin.h"

#include "engine/audio/audio_clip.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/host/format.h"
#include "engine/host/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/type_info.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/characters/ground_surface.h"
#include "gameplay/presentation/sprite_sheet_animator.h"

namespace hedgelight {
namespace {

constexpr float kFeetBelowCentre = 1.0f / 3.0f;
constexpr float kWaterLineSpeed = 2.0f;  // Units a second.
constexpr float kWaterLineThickness = 2.0f;
constexpr std::size_t kCodeLength = 2;

}  // namespace

void CharacterSkin::Describe(TypeInfo<CharacterSkin>& type) {
  type.Field("currentPose", &CharacterSkin::currentPose)
      .Field("idle", &CharacterSkin::idle)
      .Field("walk", &CharacterSkin::walk)
      .Field("run", &CharacterSkin::run)
      .Field("frozenPose", &CharacterSkin::frozenPose)
      .Field("longIdle", &CharacterSkin::longIdle)
      .Field("extraPoseA", &CharacterSkin::extraPoseA)
      .Field("extraPoseB", &CharacterSkin::extraPoseB)
      .Field("extraPoseC", &CharacterSkin::extraPoseC)
      .Field("extraPoseD", &CharacterSkin::extraPoseD)
      .Field("itemVisuals", &CharacterSkin::itemVisuals)
      .Field("displayName", &CharacterSkin::displayName)
      .Field("requiredLevels", &CharacterSkin::requiredLevels)
      .Field("requiresCompletion", &CharacterSkin::requiresCompletion)
      .Field("chooseClip", &CharacterSkin::chooseClip)
      .Field("chosenClip", &CharacterSkin::chosenClip)
      .Required("dryObject", &CharacterSkin::dryObject)
      .Field("wetRenderer", &CharacterSkin::wetRenderer)
      .Field("waterLine", &CharacterSkin::waterLine)
      .Field("splash", &CharacterSkin::splash)
      .Field("groundMask", &CharacterSkin::groundMask)
      .Hook("HidePoses", &CharacterSkin::HidePoses);
}

// The current pose is still remembered afterwards, so SwitchPose to that same pose returns early.
// ShowPose brings it back.
void CharacterSkin::HidePoses() {
  for (const Pose* pose : {&idle, &walk, &run, &extraPoseC, &frozenPose, &extraPoseB, &extraPoseD,
                           &extraPoseA, &longIdle}) {
    if (*pose) (*pose)->gameObject().SetActive(false);
  }
}

// Leaves other poses as they are; SwitchPose is the one that hides the previous pose first.
void CharacterSkin::ShowPose(const Pose& pose) {
  if (!pose) return;
  currentPose = pose;
  pose->gameObject().SetActive(true);
}

void CharacterSkin::SwitchPose(const Pose& pose) {
  if (!pose || pose == currentPose) return;
  if (currentPose) currentPose->gameObject().SetActive(false);
  ShowPose(pose);
}

bool CharacterSkin::IsShown(const Pose& pose) { return pose && pose->gameObject().activeSelf(); }

void CharacterSkin::HideItemVisuals() {
  for (const Ref<GameObject>& visual : itemVisuals) visual->SetActive(false);
}

void CharacterSkin::Update() {
  // With nothing below, the last ground, code and water look all stay in place.
  if (!ProbeGround()) return;
  ShowWater();
  ShowWaterLine();
}

bool CharacterSkin::ProbeGround() {
  // From the motor where there is one, since the skin itself sinks in water.
  const Ref<Transform> parent = transform().parent();
  const Transform& centre =
      parent && parent->GetComponent<CharacterMotor>() ? *parent : transform();
  const Vector3 feet = centre.position() - transform().up() * kFeetBelowCentre;
  const auto hit = Physics::Raycast(feet, Vector3::down, Mathf::Infinity, groundMask);

  groundObject = hit ? &hit->collider->gameObject() : nullptr;
  if (!groundObject) return false;
  const std::string_view label = groundObject->name;
  if (label.size() >= kCodeLength) {
    // The last two characters hold the code: "Tile12" gives 12. A name that is too short or does
    // not end in a number keeps the previous code.
    groundCode = ParseInt(label.substr(label.size() - kCodeLength)).value_or(groundCode);
  }
  // Empty when the object has no such component, which stops the splash and shrinks the water line
  // to nothing.
  ground = groundObject->GetComponent<GroundSurface>();
  return true;
}

void CharacterSkin::ShowWater() {
  const bool wet = groundCode == kWaterCode;
  dryObject->SetActive(!wet);
  if (wetRenderer) wetRenderer->gameObject().SetActive(wet);
  if (!splash) return;

  // Wet ground without any depth does not splash.
  if (!wet || !ground || ground->depth == 0.0f) {
    splash->Stop();
  } else if (!splash->isPlaying()) {
    splash->Play();
  }
}

void CharacterSkin::ShowWaterLine() {
  if (!waterLine) return;
  Transform& line = waterLine->transform();
  // Depth is negative below the surface, so its opposite is the height of the line. A depth of
  // -0.5 stretches it from 0 to 0.5 in a quarter of a second.
  const float height = Mathf::MoveTowards(line.localScale().y, ground ? -ground->depth : 0.0f,
                                          kWaterLineSpeed * Time::deltaTime());
  line.SetLocalScale({line.localScale().x, height, kWaterLineThickness});
  // Both take the ground's tint together, so the submerged part and the line match.
  if (ground && wetRenderer) waterLine->color = wetRenderer->color = ground->tint;
}

}  // namespace hedgelight
