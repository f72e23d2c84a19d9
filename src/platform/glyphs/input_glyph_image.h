#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "platform/services/input_device_service.h"

namespace hedgelight {

class Image;
class InputGlyphTable;

/// Keeps an image showing an action's button on the device that the player is holding.
class InputGlyphImage : public Component {
 public:
  Ref<InputGlyphTable> Table;
  bool Locked = false;  ///< The image stays as it is.
  Ref<Image> image;
  int GlyphId = 0;

  /// Leaves the image alone if the table has no sprite for `device`.
  virtual void Refresh(InputDeviceType device);

  static void Describe(TypeInfo<InputGlyphImage>& type);

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void OnDeviceTypeChanged(InputDeviceType device) { Refresh(device); }

  std::shared_ptr<OnlineServicesManager> services_;  ///< The one listened to, while enabled.
};

}  // namespace hedgelight
