#pragma once

#include "engine/graphics/gizmos.h"
#include "engine/scene/component.h"

namespace hedgelight {

/// Switches gizmos on for as long as it is enabled.
class GizmoView : public Component {
 public:
  static void Describe(TypeInfo<GizmoView>&) {}

  void OnEnable() override { ++Gizmos::Get().views_; }
  void OnDisable() override { --Gizmos::Get().views_; }
};

}  // namespace hedgelight
