#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/host/service.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/input/input_map.h"

namespace hedgelight {

/// What lies between `InputFeed` and `Input`: a queue of reports, and the devices as this frame
/// sees them.
class InputState : public Service<InputState> {
 public:
  struct KeyChanged {
    KeyCode key;
    bool held;
    std::optional<int> pad;
  };
  struct MouseMoved {
    Vector2 position;
  };
  struct WheelTurned {
    Vector2 notches;
  };
  struct TouchBegan {
    std::int64_t finger;
    Vector2 position;
  };
  struct TouchMoved {
    std::int64_t finger;
    Vector2 position;
  };
  struct TouchEnded {
    std::int64_t finger;
  };
  struct PadConnected {
    int pad;
    std::string name;
  };
  struct PadDisconnected {
    int pad;
  };
  struct PadAxisMoved {
    int pad;
    PadAxis axis;
    float value;
  };
  struct FocusLost {};
  using Report = std::variant<KeyChanged, MouseMoved, WheelTurned, TouchBegan, TouchMoved,
                              TouchEnded, PadConnected, PadDisconnected, PadAxisMoved, FocusLost>;

  InputState();

  void Post(Report report) { queue_.push_back(std::move(report)); }

  /// Takes reports in order, up to the first that would undo something this frame has yet to see.
  /// That one and those behind it wait for the next frame.
  void BeginFrame();

  bool IsHeld(KeyCode key) const { return Contains(held_, key); }
  bool WasHeld(KeyCode key) const { return Contains(heldBefore_, key); }
  void ConsumePress(KeyCode key) {
    if (IsHeld(key)) heldBefore_.set(static_cast<int>(key));
  }
  float Read(const InputAxis& axis) const;

  Vector2 mousePosition() const { return mousePosition_.value_or(Vector2::zero); }
  Vector2 wheel() const { return wheel_; }
  std::span<const Touch> touches() const { return touches_; }
  std::span<const std::string> padNames() const { return padNames_; }

  /// The named axes and buttons, read from the assets on first use.
  const InputMap& map();

 private:
  using KeySet = std::bitset<kKeyCodeCount>;

  struct Pad {
    std::optional<int> id;  ///< Empty while the slot is free.
    KeySet buttons;
    std::array<float, kPadAxisCount> axes{};
  };

  static bool Contains(const KeySet& keys, KeyCode key);

  // Each gives false, and changes nothing, when its report has to wait.
  bool Take(const KeyChanged& report);
  bool Take(const MouseMoved& report);
  bool Take(const WheelTurned& report);
  bool Take(const TouchBegan& report);
  bool Take(const TouchMoved& report);
  bool Take(const TouchEnded& report);
  bool Take(const PadConnected& report);
  bool Take(const PadDisconnected& report);
  bool Take(const PadAxisMoved& report);
  bool Take(const FocusLost& report);

  bool Changed(KeyCode key) const { return IsHeld(key) != WasHeld(key); }
  bool AnyKeyWentDown() const { return (held_ & ~heldBefore_).any(); }
  void GatherHeldKeys();
  void AgeTouches();
  Pad* FindPad(std::optional<int> id);
  Touch* FindTouch(std::int64_t finger);

  std::vector<Report> queue_;
  Asset<InputMap> map_;

  KeySet keyboardAndMouse_;
  KeySet held_;  ///< On any device.
  KeySet heldBefore_;

  std::optional<Vector2> mousePosition_;  ///< Unknown until the mouse first reports.
  Vector2 mouseMovement_;
  Vector2 wheel_;

  std::vector<Touch> touches_;
  /// The reporter's number for each finger that is down, by `Touch::fingerId`.
  std::vector<std::optional<std::int64_t>> fingers_;

  std::vector<Pad> pads_;
  std::vector<std::string> padNames_;  ///< By slot, like `pads_`.
};

}  // namespace hedgelight
