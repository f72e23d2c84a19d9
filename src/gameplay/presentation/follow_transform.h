#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

/// Stays on another object without sharing its rotation, scale or fate.
class FollowTransform : public Component {
 public:
  Ref<Transform> target;

  static void Describe(TypeInfo<FollowTransform>& type);

  void Update() override;
};

}  // namespace hedgelight
