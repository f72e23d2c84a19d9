#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

/// Lays its children out column by column, downwards and then to the right. Those that don't fit
/// stay where they are.
class ChildGridLayout : public Component {
 public:
  int rows = 3;
  int columns = 3;
  float spacingX = 1.0f;
  float spacingY = 1.0f;
  Vector3 childScale = Vector3::one;

  void Arrange();

  static void Describe(TypeInfo<ChildGridLayout>& type);

  void Start() override { Arrange(); }
};

}  // namespace hedgelight
