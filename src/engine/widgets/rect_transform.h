#pragma once

#include <array>
#include <optional>

#include "engine/math/rect.h"
#include "engine/math/vector3.h"
#include "engine/scene/transform.h"
#include "engine/widgets/affine.h"
#include "engine/widgets/insets.h"

namespace hedgelight {

/// The usual anchors, each with the pivot that goes with it.
enum class Anchor {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
  Stretch,
  StretchTop,  ///< Along the top edge; and so on.
  StretchMiddle,
  StretchBottom,
  StretchLeft,
  StretchCenter,
  StretchRight,
};

constexpr std::string_view EnumNames(Anchor) {
  return "top-left top top-right left center right bottom-left bottom bottom-right stretch "
         "stretch-top stretch-middle stretch-bottom stretch-left stretch-center stretch-right";
}

/// A widget's rectangle within its parent's, in canvas units with y up.
///
/// The anchors mark a box in the parent, 0..1 from its bottom left, which the margins then inset.
/// Along an axis where the anchors differ the rectangle stretches with that box; along the others
/// it has its own size. The pivot is the point that the object's transform stands on, and the
/// anchored position is its offset from the matching point of the box. Moving the transform moves
/// the anchored position, and the reverse; the transform's rotation and scale apply as usual.
class RectTransform : public Component {
 public:
  static void Describe(TypeInfo<RectTransform>& type);

  /// The object's rect transform. One that has none is given one that fills its parent.
  static RectTransform& Of(GameObject& object);

  /// Empty for a canvas, and outside one.
  Ref<RectTransform> parent() const;

  Vector2 anchorMin() const;
  Vector2 anchorMax() const;
  Vector2 pivot() const;
  Vector2 anchoredPosition() const;
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 pivot);
  void SetAnchoredPosition(Vector2 position);

  /// The rectangle in the object's own space, whose origin is the pivot.
  Rect rect() const { return RectWithin(ParentRect()); }
  Vector2 size() const { return rect().size(); }
  /// Has no effect along an axis that stretches.
  void SetSize(Vector2 size);

  /// Bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> GetWorldCorners() const;

  /// From the object's own space to screen pixels, whatever camera its canvas has.
  Affine ToScreen() const;
  /// The screen point of the pivot.
  Vector2 screenPosition() const { return ToScreen().origin; }
  /// The upright rectangle of screen pixels that it takes up.
  Rect screenRect() const { return ToScreen().Bounds(rect()); }
  /// Nothing when the object is scaled to zero.
  std::optional<Vector2> ScreenPointToLocalPoint(Vector2 screenPoint) const;

  void OnEnable() override { PlaceTree(); }

 private:
  friend class Canvas;
  friend class CanvasStack;

  Rect ParentRect() const;
  Rect AnchorBox(const Rect& parent) const;
  Rect RectWithin(const Rect& parent) const;
  Vector2 AnchorPoint(const Rect& parent) const;
  /// From the object's own space to its parent's.
  Affine ToParent(const Rect& parent) const;

  bool WasMovedByTransform() const;
  Vector2 AnchoredPositionWithin(const Rect& parent) const;
  /// Makes the transform and the anchored position agree.
  void Place(const Rect& parent);
  void PlaceTree() { PlaceTree(ParentRect()); }
  void PlaceTree(const Rect& parent);

  Anchor anchor_ = Anchor::Center;
  std::optional<Vector2> anchorMin_;  ///< These three override what `anchor_` says.
  std::optional<Vector2> anchorMax_;
  std::optional<Vector2> pivot_;
  Vector2 position_;
  Vector2 size_;
  Insets margins_;
  std::optional<Vector2> placedAt_;  ///< The local position last given to the transform.
  bool isScreen_ = false;  ///< Set by an outermost canvas, which also keeps the transform.
};

}  // namespace hedgelight
