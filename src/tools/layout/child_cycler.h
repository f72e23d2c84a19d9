#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hedgelight {

class Text;

/// Shows one child at a time, with its name, and steps round them. It needs at least one.
class ChildCycler : public Component {
 public:
  Ref<Text> label;
  bool hideOnStart = false;
  Ref<GameObject> objectToHide;

  void Next() { Turn(1); }
  void Previous() { Turn(-1); }

  static void Describe(TypeInfo<ChildCycler>& type);

  void Start() override;

  std::vector<Ref<GameObject>> children;
  int current = 0;

 private:
  void Turn(int step);
  void Show(int index);
};

}  // namespace hedgelight
