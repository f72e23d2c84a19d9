/*
 * Keeps a follower's place in a list of waypoints and draws them as coloured spheres. Advance
 * moves the index past disabled entries and reports whether there is somewhere to walk; the
 * Current getters then describe that entry. An index outside the list and an entry of mode End are
 * treated alike, as the end of the route.
 */
#include "gameplay/npc/waypoint_route.h"

#include "engine/graphics/gizmos.h"
#include "engine/scene/type_info.h"

namespace hedgelight {
namespace {

constexpr Color kWaitingYellow{1.0f, 0.92156863f, 0.015686275f};
constexpr float kGizmoRadius = 0.5f;

}  // namespace

void RouteWaypoint::Describe(TypeInfo<RouteWaypoint>& type) {
  type.Field("name", &RouteWaypoint::name)
      .Field("enabled", &RouteWaypoint::enabled)
      .Field("point", &RouteWaypoint::point)
      .Field("mode", &RouteWaypoint::mode)
      .Field("leashDistance", &RouteWaypoint::leashDistance)
      .Field("waitDistance", &RouteWaypoint::waitDistance)
      .Field("colour", &RouteWaypoint::colour)
      .Field("onDepart", &RouteWaypoint::onDepart)
      .Field("onArrive", &RouteWaypoint::onArrive);
}

Vector3 RouteWaypoint::Position() const { return point->position(); }

Color RouteWaypoint::GizmoColour() const {
  if (!enabled) return Color::gray;
  switch (mode) {
    case WaypointMode::Continue:
      return Color::green;
    case WaypointMode::WaitForTarget:
      return kWaitingYellow;
    case WaypointMode::Stop:
      return Color::red;
    case WaypointMode::Hold:
      return Color::black;
    default:
      // End has no colour of its own and lands here.
      return colour;
  }
}

void WaypointRoute::Describe(TypeInfo<WaypointRoute>& type) {
  type.Field("waypoints", &WaypointRoute::waypoints)
      .Field("finished", &WaypointRoute::finished)
      .Field("index", &WaypointRoute::index);
}

bool WaypointRoute::Advance() {
  AdvanceIndex();
  if (HasCurrent()) return true;
  // Nothing remembers that the route has finished, so a further call fires this again.
  finished.Invoke();
  return false;
}

int WaypointRoute::AdvanceIndex() {
  // From 0, with entry 1 disabled, this ends on 2. With no enabled entry left it stops at the
  // list's size.
  ++index;
  while (HasEntry() && !Current().enabled) ++index;
  return index;
}

WaypointMode WaypointRoute::CurrentMode() const {
  // The range test comes first because the index is -1 before the first advance.
  return HasEntry() ? At(waypoints, index).mode : WaypointMode::End;
}

Ref<Transform> WaypointRoute::CurrentPoint() const {
  return HasCurrent() ? At(waypoints, index).point : Ref<Transform>();
}

Vector3 WaypointRoute::CurrentPosition() const {
  return HasCurrent() ? At(waypoints, index).Position() : Vector3::zero;
}

void WaypointRoute::OnDrawGizmos() {
  for (const RouteWaypoint& waypoint : waypoints) {
    // Position reads through the point, so an entry without one has to be skipped.
    if (!waypoint.point) continue;
    Gizmos::color = waypoint.GizmoColour();
    Gizmos::DrawWireSphere(waypoint.Position(), kGizmoRadius);
  }
}

}  // namespace hedgelight
