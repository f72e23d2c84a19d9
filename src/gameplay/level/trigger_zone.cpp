/*
 * Filters trigger callbacks by layer and, if asked, by line of sight, then passes them on as
 * events. Entering and staying share the full test in Counts. Leaving checks the layer alone, so a
 * collider that has slipped behind cover still fires `onExit`.
 */
#include "gameplay/level/trigger_zone.h"

#include "engine/graphics/gizmos.h"
#include "engine/host/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void TriggerZone::Describe(TypeInfo<TriggerZone>& type) {
  type.Field("layers", &TriggerZone::layers)
      .Field("onEnter", &TriggerZone::onEnter)
      .Field("onExit", &TriggerZone::onExit)
      .Field("onStay", &TriggerZone::onStay)
      .Field("logEvents", &TriggerZone::logEvents)
      .Field("needsLineOfSight", &TriggerZone::needsLineOfSight)
      .Field("eyeOffset", &TriggerZone::eyeOffset)
      .Hook("FireExit", &TriggerZone::FireExit);
}

void TriggerZone::OnTriggerEnter(Collider& other) {
  if (!Counts(other)) return;
  if (logEvents) Log::Info("{} enters {}", other.name(), name());
  onEnter.Invoke();
}

void TriggerZone::OnTriggerStay(Collider& other) {
  // Testing for listeners first spares a linecast per collider when nobody listens.
  if (!onStay.empty() && Counts(other)) onStay.Invoke();
}

void TriggerZone::OnTriggerExit(Collider& other) {
  if (!layers.Contains(other.gameObject().layer)) return;
  if (logEvents) Log::Info("{} leaves {}", other.name(), name());
  onExit.Invoke();
}

void TriggerZone::OnDrawGizmos() {
  if (needsLineOfSight) Gizmos::DrawWireSphere(EyePoint(), 1.0f);
}

Vector3 TriggerZone::EyePoint() const {
  const Transform& zone = transform();
  // An offset of (1, 2) on a zone scaled by (2, 3) puts the eye 2 to the right and 6 up.
  const Vector2 offset = Vector2::Scale(eyeOffset, ToVector2(zone.localScale()));
  return zone.position() + zone.right() * offset.x + zone.up() * offset.y;
}

bool TriggerZone::Counts(const Collider& other) const {
  return layers.Contains(other.gameObject().layer) && (!needsLineOfSight || CanSee(other));
}

bool TriggerZone::CanSee(const Collider& other) const {
  const auto hit = Physics::Linecast(EyePoint(), other.transform().position());
  // The line ends at the collider's own position, so its own object may be the first thing hit.
  // That counts as seen, like a clear line.
  if (!hit || &hit->collider->gameObject() == &other.gameObject()) return true;
  Log::Info("{} hides {}", hit->collider->name(), other.name());
  return false;
}

}  // namespace hedgelight
