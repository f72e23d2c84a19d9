#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hedgelight {

class Animator;

/// Lets an event, which passes one value, set a named parameter of an animator.
class AnimatorParameterSetter : public Component {
 public:
  Ref<Animator> animator;
  std::string parameter;

  void SetBool(bool value);
  void SetFloat(float value);
  void SetInteger(int value);

  static void Describe(TypeInfo<AnimatorParameterSetter>& type);
};

}  // namespace hedgelight
