#pragma once

#include <string>
#include <vector>

#include "app/rough/monkey.h"
#include "support/level_test.h"

namespace hedgelight {

/// The whole game, for tests that treat it badly. Their choices follow from the test's name, so
/// every run is the same; `--gtest_random_seed=N` makes others.
class RoughTest : public LevelTest {
 public:
  /// Every scene but `boot`.
  static std::vector<std::string> SceneNames();

 protected:
  RoughTest();

  /// A save with every key, in which everything is unlocked and there are points to spend.
  static std::string VeteranSave();
  /// Overwrites, drops or repeats a few bytes, or cuts the text short.
  std::string Garbled(std::string text);

  /// Backs out of menus and reads through dialogue until the player walks, or stands in a menu that
  /// has no way back. Fails when neither comes about, which is a game that has locked up.
  testing::AssertionResult Unwind();
  /// Declares the running level won and presses on to the last page of its results.
  void SkipToResults();
  bool Shows(const std::string& text) const;

  Dice dice;
  Monkey monkey{dice};
};

}  // namespace hedgelight
