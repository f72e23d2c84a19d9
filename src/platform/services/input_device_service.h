#pragma once

#include <memory>

#include "platform/services/platform_service.h"

namespace hedgelight {

/// The four pads are told apart by the icons on their buttons.
enum class InputDeviceType { None, Keyboard, Pad2, Pad3, Pad4, Pad5 };

std::string_view ToString(InputDeviceType type);

using InputDeviceHandler = Signal<InputDeviceType>;

/// Knows what the player is holding, and reads pads that the engine's input does not cover.
class InputDeviceService : public PlatformService {
 public:
  static constexpr int kId = 7;
  static constexpr std::string_view kName = "Input device";
  static std::unique_ptr<InputDeviceService> Create();

  InputDeviceType DeviceType = InputDeviceType::None;
  InputDeviceHandler DeviceTypeChanged;

  /// Raises `DeviceTypeChanged` even when the type is the same.
  void SetDeviceType(InputDeviceType type);
  void RefreshDeviceType() { SetDeviceType(DeviceType); }

  virtual bool IsPadButtonHeld(int /*button*/) const { return false; }
  /// True only in the frame in which the button went down.
  virtual bool IsPadButtonPressed(int /*button*/) const { return false; }

  /// Glyphs 17 and 18 stand for buttons that platforms place differently.
  virtual int RedirectGlyph17() const { return 1; }
  virtual int RedirectGlyph18() const { return 3; }

  virtual std::string DeviceLabel1() const { return {}; }
  virtual std::string DeviceLabel2() const { return {}; }

  void LogState() const;
  std::string Describe() const override;
};

}  // namespace hedgelight
