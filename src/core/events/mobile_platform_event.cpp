/*
 * Asks the host for its platform on each call and fires exactly one of two events.
 */
#include "core/events/mobile_platform_event.h"

#include "engine/host/application.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void MobilePlatformEvent::Describe(TypeInfo<MobilePlatformEvent>& type) {
  type.Field("onMobile", &MobilePlatformEvent::onMobile)
      .Field("onOther", &MobilePlatformEvent::onOther)
      .Hook("Raise", &MobilePlatformEvent::Raise);
}

void MobilePlatformEvent::Raise() {
  const RuntimePlatform platform = Application::platform();
  // Only these two values count as mobile; any other platform goes to `onOther`.
  const bool mobile = platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhone;
  (mobile ? onMobile : onOther).Invoke();
}

}  // namespace hedgelight
