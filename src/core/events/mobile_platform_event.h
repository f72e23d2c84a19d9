#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

/// Starts by firing one event on a phone or tablet, and another everywhere else.
class MobilePlatformEvent : public Component {
 public:
  Event<> onMobile;
  Event<> onOther;

  void Raise();

  static void Describe(TypeInfo<MobilePlatformEvent>& type);

  void Start() override { Raise(); }
};

}  // namespace hedgelight
