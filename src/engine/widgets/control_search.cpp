#include "engine/widgets/control_search.h"

#include <optional>
#include <utility>

#include "engine/widgets/canvas_stack.h"
#include "engine/widgets/focus_scope.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_rect.h"

namespace hedgelight {
namespace {

/// A gap to the side counts this much more than one straight ahead.
constexpr float kSidewaysWeight = 3;
/// Decides between controls that are all straight ahead, in favour of the best aligned.
constexpr float kOffCentreWeight = 0.1f;
/// Guards against links that lead round in a ring of unusable controls.
constexpr int kMostLinks = 64;

/// Compared as a pair: any candidate of a better rank wins, however far away it is.
enum class Rank { InSameScrollView, InSight, ScrolledAway };
using Cost = std::pair<Rank, float>;

/// The reachable control for which `costOf` gives the least.
template <class CostOf>
Ref<Selectable> FindCheapest(const FocusScope* scope, CostOf&& costOf) {
  Ref<Selectable> cheapest;
  std::optional<Cost> least;
  for (const auto& [widget, surroundings] : CanvasStack::Get().shown()) {
    const Ref<Selectable> control = widget.template As<Selectable>();
    if (!control || !control->IsReachable() || (scope && !scope->Contains(*control))) continue;

    const Rect bounds = surroundings.toScreen.Bounds(surroundings.rect);
    const Rank rank =
        surroundings.clip.Contains(bounds.center()) ? Rank::InSight : Rank::ScrolledAway;
    const std::optional<Cost> cost = costOf(*control, bounds, rank);
    if (cost && (!least || *cost < *least)) {
      least = cost;
      cheapest = control;
    }
  }
  return cheapest;
}

/// The rectangle as it looks when the screen is turned so that `direction` points along x.
Rect Facing(const Rect& rect, MoveDirection direction) {
  switch (direction) {
    case MoveDirection::Left:
      return {-rect.xMax(), rect.y, rect.width, rect.height};
    case MoveDirection::Up:
      return {rect.y, rect.x, rect.height, rect.width};
    case MoveDirection::Down:
      return {-rect.yMax(), rect.x, rect.height, rect.width};
    default:
      return rect;
  }
}

/// Nothing unless `to` lies clearly further along x than `from`.
std::optional<float> TravelCost(const Rect& from, const Rect& to) {
  if (to.center().x <= from.xMax() || to.x <= from.center().x) return std::nullopt;
  const float ahead = Mathf::Max(to.x - from.xMax(), 0.0f);
  const float aside = Mathf::Max(Mathf::Max(to.y - from.yMax(), from.y - to.yMax()), 0.0f);
  return ahead + kSidewaysWeight * aside +
         kOffCentreWeight * Mathf::Abs(to.center().y - from.center().y);
}

Ref<Selectable> LinkOf(const Selectable& control, MoveDirection direction) {
  switch (direction) {
    case MoveDirection::Left:
      return control.selectOnLeft;
    case MoveDirection::Right:
      return control.selectOnRight;
    case MoveDirection::Up:
      return control.selectOnUp;
    default:
      return control.selectOnDown;
  }
}

/// Passes through linked controls that cannot be used now.
Ref<Selectable> FollowLinks(const Selectable& from, MoveDirection direction) {
  Ref<Selectable> linked = LinkOf(from, direction);
  for (int hops = 0; linked && hops < kMostLinks; ++hops) {
    if (linked->IsReachable()) return linked;
    linked = LinkOf(*linked, direction);
  }
  return nullptr;
}

}  // namespace

Ref<Selectable> FindNeighbour(const Selectable& from, MoveDirection direction,
                              const FocusScope* scope) {
  const Ref<Selectable> linked = FollowLinks(from, direction);
  if (linked && (!scope || scope->Contains(*linked))) return linked;

  const Rect start = Facing(from.rectTransform().screenRect(), direction);
  const Ref<ScrollRect> view = from.gameObject().GetComponentInParent<ScrollRect>();
  return FindCheapest(
      scope, [&](const Selectable& control, const Rect& bounds, Rank rank) -> std::optional<Cost> {
        const std::optional<float> travel = TravelCost(start, Facing(bounds, direction));
        if (!travel || &control == &from) return std::nullopt;
        const bool inView = view && control.transform().IsChildOf(view->content->transform());
        return Cost{inView ? Rank::InSameScrollView : rank, *travel};
      });
}

Ref<Selectable> FindNearestControl(Vector2 screenPoint, const FocusScope* scope) {
  return FindCheapest(scope, [&](const Selectable&, const Rect& bounds, Rank rank) {
    return Cost{rank, Vector2::Distance(bounds.center(), screenPoint)};
  });
}

Ref<Selectable> FindFirstControl(const GameObject& root) {
  Ref<Selectable> first;
  root.ForEachInChildren<Selectable>([&](Selectable& control) {
    if (!first && control.IsReachable()) first = control;
  });
  return first;
}

}  // namespace hedgelight
