/*
 * Boots the game to its title, with a given save or the one on disk, and lets a test use, leave
 * and read its screens.
 */
#include "support/menu_test.h"

#include <algorithm>

#include "engine/host/screen.h"

namespace hedgelight {

void MenuTest::OpenTitle(std::string_view save) {
  StartWithSave(save);
  LoadScene("title");
  StepFrames(3);
}

void MenuTest::ReopenTitle() {
  Restart();
  LoadScene("title");
  StepFrames(3);
}

void MenuTest::Use(std::string_view control, Device device) {
  Choose(Find(control), device);
  StepFrames(2);
}

void MenuTest::Leave(std::string_view backButton, Device device) {
  // Only the mouse needs the button; other devices press their own key for going back.
  device == Device::Mouse ? ClickOn(Find(backButton)) : GoBack(device);
  StepFrames(2);
}

// The whole text has to match, not a part of it.
bool MenuTest::CanRead(std::string_view text) { return std::ranges::count(ShownTexts(), text) > 0; }

void MenuTest::ExpectNothingCutOff() {
  // The last size stays in force afterwards.
  for (const Resolution size : {Resolution{1024, 768}, {1920, 1080}, {1280, 720}}) {
    ResizeScreen(size.width, size.height);
    EXPECT_EQ(CutOffTexts(), std::vector<std::string>{}) << size.ToString();
  }
}

}  // namespace hedgelight
