#pragma once

#include "ui/touch/on_screen_joystick.h"

namespace hedgelight {

/// Stays where it was put.
class StaticJoystick : public OnScreenJoystick {
 public:
  static void Describe(TypeInfo<StaticJoystick>& type);
};

/// Appears under the finger, for as long as it is down.
class PopupJoystick : public OnScreenJoystick {
 public:
  static void Describe(TypeInfo<PopupJoystick>& type);

  void Start() override;
  void OnPointerDown(const PointerEvent& pointer) override;
  void OnPointerUp(const PointerEvent& pointer) override;
};

/// Appears under the finger, and trails after it.
class DragFollowJoystick : public PopupJoystick {
 public:
  /// How many radii the finger may stray before the background follows.
  float MoveThreshold() const { return moveThreshold_; }
  void SetMoveThreshold(float threshold) { moveThreshold_ = Mathf::Abs(threshold); }

  static void Describe(TypeInfo<DragFollowJoystick>& type);

 protected:
  void HandleInput(float magnitude, Vector2 normalised, Vector2 radius) override;

 private:
  float moveThreshold_ = 1.0f;
};

enum class JoystickMode { Fixed, Popup, DragFollow };
constexpr std::string_view EnumNames(JoystickMode) { return "Fixed Popup DragFollow"; }

/// Behaves like any one of the other three.
class ModeSwitchJoystick : public OnScreenJoystick {
 public:
  JoystickMode mode() const { return mode_; }
  /// `Fixed` returns the background to where it stood at the start.
  void SetMode(JoystickMode mode);
  float MoveThreshold() const { return moveThreshold_; }
  void SetMoveThreshold(float threshold) { moveThreshold_ = Mathf::Abs(threshold); }

  static void Describe(TypeInfo<ModeSwitchJoystick>& type);

  void Start() override;
  void OnPointerDown(const PointerEvent& pointer) override;
  void OnPointerUp(const PointerEvent& pointer) override;

 protected:
  void HandleInput(float magnitude, Vector2 normalised, Vector2 radius) override;

 private:
  float moveThreshold_ = 1.0f;
  JoystickMode mode_ = JoystickMode::Fixed;
  Vector2 fixedPosition_;
};

}  // namespace hedgelight
