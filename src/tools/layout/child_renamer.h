#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hedgelight {

/// Numbers its children, and can turn them away from a target.
class ChildRenamer : public Component {
 public:
  std::string prefix = "Item ";
  bool renameChildren = true;
  int firstNumber = 1;
  bool orientChildren = false;
  Ref<Transform> target;
  Vector3 extraRotation;  ///< Degrees about each child's own axes, after turning.

  void Apply();
  void Rename();
  /// Points each shown child's up axis away from the target.
  void Orient();
  static void DestroyWhilePlaying(Ref<GameObject> object);

  static void Describe(TypeInfo<ChildRenamer>& type);
};

}  // namespace hedgelight
