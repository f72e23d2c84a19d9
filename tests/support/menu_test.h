#pragma once

#include <string_view>

#include "support/game_test.h"
#include "support/widget_helpers.h"

namespace hedgelight {

/// The whole game on its title screen.
class MenuTest : public GameTest {
 protected:
  static constexpr Device kEveryDevice[] = {Device::Mouse, Device::Keyboard, Device::Pad};

  /// Restarts with that save and goes to the title.
  void OpenTitle(std::string_view save = "{}");
  /// Restarts with whatever is on disk.
  void ReopenTitle();

  /// Chooses a control by its path, and lets the screens answer.
  void Use(std::string_view control, Device device = Device::Keyboard);
  /// The mouse has to click the screen's own button.
  void Leave(std::string_view backButton, Device device);

  static bool IsShown(std::string_view path) { return Find(path).activeInHierarchy(); }
  static bool CanRead(std::string_view text);
  /// Tries a wide, a large and a 4:3 window.
  static void ExpectNothingCutOff();
};

}  // namespace hedgelight
