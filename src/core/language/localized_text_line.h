#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hedgelight {

/// Translates the Text on its object whenever it is shown. Write the key as that widget's text.
class LocalizedTextLine : public Component {
 public:
  int line = 0;
  int consoleLine = 0;  ///< Takes the place of `line` away from the desktop, unless it is 0.
  std::string key;      ///< When empty, taken from the widget at the first refresh.

  void Refresh();
  void SetLine(int newLine);
  /// For after a change of language. Returns how many labels it found, disabled ones included.
  static int RefreshAll();

  static void Describe(TypeInfo<LocalizedTextLine>& type);

  void OnEnable() override { Refresh(); }

 private:
  int LineForPlatform() const;
};

}  // namespace hedgelight
