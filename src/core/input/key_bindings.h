#pragma once

#include <vector>

#include "core/input/key_binding_set.h"
#include "engine/scene/component.h"

namespace hedgelight {

/// The keys of the game. Two sets work side by side: the active one, and one of the alternatives.
class KeyBindings : public Component {
 public:
  static inline Ref<KeyBindings> Instance;

  KeyCode cycleKey = KeyCode::None;  ///< Selects the next alternative.
  KeyBindingSet activeSet;
  std::vector<KeyBindingSet> alternativeSets;  ///< At least one.
  int alternativeIndex = 0;

  const KeyBindingSet& alternativeSet() const;
  /// Ignores anything but 0, 1 and 2.
  void SelectAlternativeSet(int index);

  /// Whether the action's key went down this frame, in either set.
  bool WentDown(KeyAction action) const;
  /// Whether it went down in the alternative set.
  bool IsActionPressed(KeyAction action) const;

  static void Describe(TypeInfo<KeyBindings>& type);

  void Awake() override;
  void Update() override;

 private:
  int WrappedIndex() const;
};

}  // namespace hedgelight
