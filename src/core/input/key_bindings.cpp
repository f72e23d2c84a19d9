/*
 * Answers whether an action's key went down this frame by asking the input about two keys, one
 * from the active set and one from the selected alternative. Awake picks the alternative by
 * platform and Update moves it on with the cycle key.
 */
#include "core/input/key_bindings.h"

#include <algorithm>

#include "core/input/control_scheme_selector.h"
#include "engine/input/input.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void KeyBindings::Describe(TypeInfo<KeyBindings>& type) {
  type.Field("cycleKey", &KeyBindings::cycleKey)
      .Field("activeSet", &KeyBindings::activeSet)
      .Required("alternativeSets", &KeyBindings::alternativeSets)
      .Hook("SelectAlternativeSet", &KeyBindings::SelectAlternativeSet);
}

const KeyBindingSet& KeyBindings::alternativeSet() const {
  // A platform may ask for a set past the last before the first update wraps its number round.
  return At(alternativeSets, WrappedIndex());
}

void KeyBindings::SelectAlternativeSet(int index) {
  if (index >= 0 && index < kControlSchemeCount) alternativeIndex = index;
}

bool KeyBindings::WentDown(KeyAction action) const {
  return Input::GetKeyDown(activeSet.KeyFor(action)) || IsActionPressed(action);
}

bool KeyBindings::IsActionPressed(KeyAction action) const {
  return Input::GetKeyDown(alternativeSet().KeyFor(action));
}

void KeyBindings::Awake() {
  Instance = this;
  alternativeIndex = static_cast<int>(PlatformControlScheme());
}

void KeyBindings::Update() {
  if (Input::GetKeyDown(cycleKey)) ++alternativeIndex;
  alternativeIndex = WrappedIndex();
}

// With three sets, number 3 gives 0 and 4 gives 1. The lower bound of 1 is for an empty list, as a
// remainder by zero is undefined.
int KeyBindings::WrappedIndex() const {
  return alternativeIndex % std::max(static_cast<int>(alternativeSets.size()), 1);
}

}  // namespace hedgelight
