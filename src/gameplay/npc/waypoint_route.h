#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

/// What a follower does on arriving at a waypoint.
enum class WaypointMode {
  End,  ///< Is never walked to: the route finishes before it.
  Continue,
  WaitForTarget,  ///< Until the target is within the next waypoint's `waitDistance`.
  Stop,           ///< Until it is told to resume.
  Hold,           ///< For good; the route does not advance.
};
constexpr std::string_view EnumNames(WaypointMode) {
  return "End Continue WaitForTarget Stop Hold";
}

struct RouteWaypoint {
  std::string name = "Waypoint";
  bool enabled = true;
  Ref<Transform> point;
  WaypointMode mode = WaypointMode::End;
  /// On the way here, the follower pauses once the target is twice this far off, and goes on once
  /// it is this near. No leash unless above 0.
  float leashDistance = -1.0f;
  float waitDistance = 4.5f;  ///< A waiting follower sets off for here when the target is so near.
  Color colour = Color::white;  ///< Of the gizmo, where the mode has none.
  Event<> onDepart;             ///< On setting off for here.
  Event<> onArrive;

  Vector3 Position() const;
  Color GizmoColour() const;

  static void Describe(TypeInfo<RouteWaypoint>& type);
};

/// Waypoints in order, and how far along them a follower has come.
class WaypointRoute : public Component {
 public:
  std::vector<RouteWaypoint> waypoints;
  Event<> finished;
  int index = -1;  ///< -1 before the first advance.

  /// Moves on to the next enabled waypoint. When there is none to walk to, fires `finished` and
  /// answers false.
  bool Advance();
  /// Only moves the index on, and returns it.
  int AdvanceIndex();

  /// Whether `index` names an entry, even one that ends the route.
  bool HasEntry() const { return index >= 0 && index < std::ssize(waypoints); }
  /// Whether it names one to walk to.
  bool HasCurrent() const { return CurrentMode() != WaypointMode::End; }
  RouteWaypoint& Current() { return At(waypoints, index); }
  /// These give `End`, nothing and zero without a waypoint to walk to.
  WaypointMode CurrentMode() const;
  Ref<Transform> CurrentPoint() const;
  Vector3 CurrentPosition() const;

  static void Describe(TypeInfo<WaypointRoute>& type);

  void OnDrawGizmos() override;
};

}  // namespace hedgelight
