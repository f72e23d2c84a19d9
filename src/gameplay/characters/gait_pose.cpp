/*
 * Each late update shows the skin's walk pose while the motor's speed is above zero and its idle
 * pose otherwise, then has the motor flip its current renderer.
 */
#include "gameplay/characters/gait_pose.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/type_info.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/characters/character_skin.h"

namespace hedgelight {

void GaitPose::Describe(TypeInfo<GaitPose>& type) { type.Required("motor", &GaitPose::motor); }

void GaitPose::LateUpdate() {
  CharacterSkin& skin = *motor->skin;
  skin.SwitchPose(motor->speed > 0.0f ? skin.walk : skin.idle);
  motor->FlipToTravel(*motor->CurrentRenderer());
}

}  // namespace hedgelight
