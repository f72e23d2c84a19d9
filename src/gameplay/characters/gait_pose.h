#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

class CharacterMotor;

/// Shows a character walking or standing, and facing its way, where its driver sets no poses.
class GaitPose : public Component {
 public:
  Ref<CharacterMotor> motor;

  static void Describe(TypeInfo<GaitPose>& type);

  void LateUpdate() override;
};

}  // namespace hedgelight
