/*
 * Keeps the current input device type, announces it to listeners and puts it into log and status
 * lines.
 */
#include "platform/services/input_device_service.h"

#include "engine/host/log.h"
#include "platform/services/enum_name.h"

namespace hedgelight {

std::string_view ToString(InputDeviceType type) {
  // Names stand in the order of the enumerators: `Pad3` is number 3 and takes the fourth name.
  return EnumName(type, {"None", "Keyboard", "Pad2", "Pad3", "Pad4", "Pad5"});
}

void InputDeviceService::SetDeviceType(InputDeviceType type) {
  // Set before the signal, so handlers that read `DeviceType` get the new value.
  DeviceType = type;
  Log::Info("Input device is now {}", type);
  DeviceTypeChanged.Emit(type);
}

void InputDeviceService::LogState() const {
  Log::Info("Input device: {}, {}, {}", DeviceType, DeviceLabel1(), DeviceLabel2());
}

std::string InputDeviceService::Describe() const {
  return Format("{}, type: {}, {}, {}", DescribeState(kName), DeviceType, DeviceLabel1(),
                DeviceLabel2());
}

}  // namespace hedgelight
