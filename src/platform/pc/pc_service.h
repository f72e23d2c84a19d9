#pragma once

namespace hedgelight {

/// What a service does on a PC unless it says otherwise: it switches on and off when asked, and
/// has nothing to do in between.
template <class Base>
class PcService : public Base {
 public:
  using Base::Base;

  void Enable() override { Base::SetEnabled(Base::kName, true); }
  void Disable() override { Base::SetEnabled(Base::kName, false); }
  void Tick(float) override {}
};

}  // namespace hedgelight
