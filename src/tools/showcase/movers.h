#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

/// Turns slowly on the spot.
class Spinner : public Component {
 public:
  bool spinning = true;

  void Resume() { spinning = true; }

  static void Describe(TypeInfo<Spinner>& type);

  void Update() override;
};

/// Circles a fixed point, always showing it the same side.
class Orbiter : public Component {
 public:
  float orbitSpeed = 30.0f;  ///< Degrees a second.
  Vector3 orbitCentre{0.0f, 50.0f, 0.0f};

  static void Describe(TypeInfo<Orbiter>& type);

  void Update() override;
};

/// Slides between x = -7 and x = 7.
class PingPongX : public Component {
 public:
  void Update() override;
};

}  // namespace hedgelight
