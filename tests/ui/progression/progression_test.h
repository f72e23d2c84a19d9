#pragma once

#include <string>

#include "support/input_helpers.h"
#include "support/menu_test.h"

namespace hedgelight {

/// The screens that spend progress, reached from the real title.
class ProgressionTest : public MenuTest {
 protected:
  /// `members` are those of the save's root object.
  void StartAtTitle(const std::string& members) { OpenTitle("{" + members + "}"); }

  void Open(const std::string& screen, Device device = Device::Mouse) {
    Choose(Find("Home/Menu/More/" + screen), device);
    StepFrames(2);
    screen_ = screen;
  }

  /// By its path from the open screen's body.
  GameObject& Part(const std::string& path) const { return Find(screen_ + "/Screen/Body/" + path); }

  void Use(const std::string& path, Device device = Device::Mouse) { Choose(Part(path), device); }

  void Leave(Device device = Device::Mouse) {
    Choose(Find(screen_ + "/Screen/Back"), device);
    StepFrames(2);
  }

  static std::string Stored(std::string_view key) {
    return GameManager::ReadSave()[key].ToString();
  }

 private:
  std::string screen_;
};

}  // namespace hedgelight
