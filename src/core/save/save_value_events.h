#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

/// Compares a number in the save with a constant and fires events, or writes that number.
class SaveValueEvents : public Component {
 public:
  bool evaluateAtStart = false;
  std::string key;     ///< Of the save's root.
  int index = 0;       ///< The element meant, when the key holds an array.
  float value = 0.0f;  ///< The constant.
  Event<> onAbove;
  bool useAbove = false;
  Event<> onBelow;
  bool useBelow = false;
  Event<> onEqual;
  bool useEqual = false;
  Event<> onMissing;
  bool createAsArray = false;  ///< How `SetValue` makes a missing key.

  void Evaluate();
  /// Changes the save text, not the file.
  void SetValue(float number);

  static void Describe(TypeInfo<SaveValueEvents>& type);

  void Start() override;

 private:
  void Compare(float stored);
};

}  // namespace hedgelight
