/*
 * Works the menus with the player's own input. Characters are frozen by way of the pause menu and
 * its settings, and the title's screens are opened, used and left through any device. Frames are
 * stepped after a choice so that the screens have answered before the next lookup.
 */
#include "support/menu_helpers.h"

#include <algorithm>
#include <stdexcept>

#include "engine/host/screen.h"
#include "support/input_helpers.h"

namespace hedgelight {
namespace {

// Unlike `EngineTest::Find`, this does not fall back to hidden objects but throws.
GameObject& Shown(const std::string& path) {
  const Ref<GameObject> object = GameObject::Find(path);
  if (!object) throw std::runtime_error(path + " is not on the screen");
  return *object;
}

}  // namespace

void FreezeCharacters() {
  Tap(KeyCode::Escape);
  Choose(Shown("Pause Menu/Menu/Panel/Body/Settings"), Device::Keyboard);
  Tap(KeyCode::Tab);
  Tap(KeyCode::F);
  // The button must be on the screen once the two keys above are pressed, or `Shown` throws.
  Choose(Shown("Buttons/Freeze"), Device::Keyboard);
  GoBack();  // To the settings,
  GoBack();  // the pause menu,
  GoBack();  // and the garden.
}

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
  device == Device::Mouse ? ClickOn(Find(backButton)) : GoBack(device);
  StepFrames(2);
}

bool MenuTest::CanRead(std::string_view text) { return std::ranges::count(ShownTexts(), text) > 0; }

void MenuTest::ExpectNothingCutOff() {
  for (const Resolution size : {Resolution{1024, 768}, {1920, 1080}, {1280, 720}}) {
    ResizeScreen(size.width, size.height);
    EXPECT_EQ(CutOffTexts(), std::vector<std::string>{}) << size.ToString();
  }
}

}  // namespace hedgelight
