/*
 * Forwards the single argument of an event to the animator, under the parameter name stored in the
 * component, with one hook for each value type.
 */
#include "core/events/animator_parameter_setter.h"

#include "engine/animation/animator.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void AnimatorParameterSetter::Describe(TypeInfo<AnimatorParameterSetter>& type) {
  // The setters use `animator` without testing it, so they rely on it being set.
  type.Required("animator", &AnimatorParameterSetter::animator)
      .Required("parameter", &AnimatorParameterSetter::parameter)
      .Hook("SetBool", &AnimatorParameterSetter::SetBool)
      .Hook("SetFloat", &AnimatorParameterSetter::SetFloat)
      .Hook("SetInteger", &AnimatorParameterSetter::SetInteger);
}

void AnimatorParameterSetter::SetBool(bool value) { animator->SetBool(parameter, value); }

void AnimatorParameterSetter::SetFloat(float value) { animator->SetFloat(parameter, value); }

void AnimatorParameterSetter::SetInteger(int value) { animator->SetInteger(parameter, value); }

}  // namespace hedgelight
