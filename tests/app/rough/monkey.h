#pragma once

#include <cstdint>
#include <iterator>

#include "engine/input/key_code.h"
#include "engine/math/random.h"
#include "engine/math/vector2.h"

namespace hedgelight {

/// A stream of random choices.
class Dice : public RandomStream {
 public:
  using RandomStream::RandomStream;

  bool OneIn(int count) { return Range(0, count) == 0; }
  std::size_t Below(std::size_t count) { return Range(0, static_cast<int>(count)); }
  const auto& Pick(const auto& list) { return list[Below(std::size(list))]; }
};

/// Plays the running game at random, with every device at once and at an unsteady frame rate. It
/// favours the keys and places that do something.
class Monkey {
 public:
  explicit Monkey(Dice& dice) : dice_(dice) {}

  /// One frame, after whatever it feels like doing.
  void Step();
  void Play(int frames);
  /// Lets go of everything.
  void Rest();

 private:
  void Act();
  KeyCode AnyKey();
  Vector2 AnyPoint();
  void Strike(KeyCode key);
  void UseMouse();
  void UseFinger();
  void UsePad();
  void UseWindow();
  /// Random walking never gets far, so this drops the player beside something that reacts.
  void Leap();

  Dice& dice_;
};

}  // namespace hedgelight
