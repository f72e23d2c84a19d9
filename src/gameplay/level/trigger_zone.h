#pragma once

#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

/// Turns the comings and goings in its object's trigger volume into designer events.
class TriggerZone : public Component {
 public:
  LayerMask layers;  ///< Whose colliders count.
  Event<> onEnter;
  Event<> onExit;  ///< Also for a collider whose entry went unseen.
  /// Every fixed step after the entry, for as long as the collider stays inside.
  Event<> onStay;
  bool logEvents = false;
  bool needsLineOfSight = false;  ///< An entry counts only if it can be seen from the eye.
  Vector2 eyeOffset;              ///< Along the zone's right and up axes, times its local scale.

  void FireExit() { onExit.Invoke(); }

  static void Describe(TypeInfo<TriggerZone>& type);

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnDrawGizmos() override;

 private:
  Vector3 EyePoint() const;
  bool CanSee(const Collider& other) const;
  bool Counts(const Collider& other) const;
};

}  // namespace hedgelight
