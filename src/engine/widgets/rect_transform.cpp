/*
 * Works out a widget's rectangle from its parent's and keeps the object's transform in step with
 * it. Rectangles are computed on demand by walking up the parents; what is stored is the anchored
 * position and the local position last seen in the transform. When the transform no longer matches
 * the latter, something else has moved it, and the anchored position is worked out backwards from
 * where it stands. PlaceTree settles a parent before its children, because their places depend on
 * its rectangle.
 */
#include "engine/widgets/rect_transform.h"

#include "engine/scene/type_info.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_math.h"
#include "engine/widgets/text_style.h"

namespace hedgelight {

// Fills the optional before reading into it, so an override that is never read stays empty and the
// preset anchor applies.
static void ReadValue(std::optional<Vector2>& value, const DataNode& node, LoadContext& context) {
  ReadValue(value.emplace(), node, context);
}

namespace {

constexpr float kNoticeableMove = 0.001f;

struct AnchorPoints {
  Vector2 min;
  Vector2 max;
};

constexpr AnchorPoints PointsOf(Anchor anchor) {
  switch (anchor) {
    case Anchor::Stretch:
      return {{0, 0}, {1, 1}};
    case Anchor::StretchTop:
      return {{0, 1}, {1, 1}};
    case Anchor::StretchMiddle:
      return {{0, 0.5f}, {1, 0.5f}};
    case Anchor::StretchBottom:
      return {{0, 0}, {1, 0}};
    case Anchor::StretchLeft:
      return {{0, 0}, {0, 1}};
    case Anchor::StretchCenter:
      return {{0.5f, 0}, {0.5f, 1}};
    case Anchor::StretchRight:
      return {{1, 0}, {1, 1}};
    default:
      // The nine single-point anchors are cast by number, so they must come first in Anchor and in
      // the same order as in Alignment.
      const Vector2 point = PointOf(static_cast<Alignment>(anchor));
      return {point, point};
  }
}

// Ties that cast to the enums: compilation stops if BottomRight means a different point in each.
static_assert(PointsOf(Anchor::BottomRight).min == PointOf(Alignment::BottomRight));

}  // namespace

void RectTransform::Describe(TypeInfo<RectTransform>& type) {
  type.Field("anchor", &RectTransform::anchor_)
      .Field("anchorMin", &RectTransform::anchorMin_)
      .Field("anchorMax", &RectTransform::anchorMax_)
      .Field("pivot", &RectTransform::pivot_)
      .Property("position", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition)
      .Field("size", &RectTransform::size_)
      .Field("margins", &RectTransform::margins_);
}

RectTransform& RectTransform::Of(GameObject& object) {
  if (const Ref<RectTransform> own = object.GetComponent<RectTransform>()) return *own;

  // Read before the component is added, because enabling a rect transform places it and can move
  // the transform.
  const Vector2 offset = ToVector2(object.transform().localPosition());
  RectTransform& added = object.AddComponent<RectTransform>();
  added.anchor_ = Anchor::Stretch;
  added.SetAnchoredPosition(offset);
  return added;
}

Vector2 RectTransform::anchorMin() const { return anchorMin_.value_or(PointsOf(anchor_).min); }

Vector2 RectTransform::anchorMax() const { return anchorMax_.value_or(PointsOf(anchor_).max); }

Vector2 RectTransform::pivot() const {
  const AnchorPoints usual = PointsOf(anchor_);
  // Halfway between the preset's anchors: StretchTop has (0, 1) and (1, 1), which gives (0.5, 1).
  // Overridden anchors do not change it.
  return pivot_.value_or((usual.min + usual.max) / 2);
}

Vector2 RectTransform::anchoredPosition() const {
  return WasMovedByTransform() ? AnchoredPositionWithin(ParentRect()) : position_;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (min == anchorMin() && max == anchorMax()) return;
  // Read under the old anchors, because a transform that was moved directly is measured from the
  // old anchor point.
  const Vector2 position = anchoredPosition();
  anchorMin_ = min;
  anchorMax_ = max;
  SetAnchoredPosition(position);
}

void RectTransform::SetPivot(Vector2 pivot) {
  const Vector2 position = anchoredPosition();
  pivot_ = pivot;
  SetAnchoredPosition(position);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  position_ = position;
  // Until it is first shown, its ancestors may not have been loaded yet.
  if (!placedAt_) return;
  // Marks the transform's present position as already known. Otherwise Place would take an earlier
  // outside move for the newer one and overwrite the position just set.
  placedAt_ = ToVector2(transform().localPosition());
  PlaceTree();
}

void RectTransform::SetSize(Vector2 size) {
  if (size == size_) return;
  size_ = size;
  SetAnchoredPosition(anchoredPosition());
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  const Quad corners = ToQuad(rect());
  const auto world = [&](int i) { return transform().TransformPoint(ToVector3(corners[i], 0)); };
  // The quad runs round the other way from the promised order, so its second and fourth corners
  // change places.
  return {world(0), world(3), world(2), world(1)};
}

Affine RectTransform::ToScreen() const {
  if (isScreen_) return Canvas::ToScreen();
  const Ref<RectTransform> above = parent();
  return above ? above->ToScreen() * ToParent(above->rect()) : ToParent({});
}

std::optional<Vector2> RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint) const {
  const Affine toScreen = ToScreen();
  if (toScreen.flat()) return std::nullopt;
  return toScreen.Undo(screenPoint);
}

Ref<RectTransform> RectTransform::parent() const {
  const Ref<Transform> above = transform().parent();
  if (!above || isScreen_) return nullptr;
  if (const Ref<RectTransform> rect = above->GetComponent<RectTransform>()) return rect;
  // Inside a canvas, a plain transform between widgets is given a stretched rect transform here,
  // so this lookup can add a component to the parent.
  return above->gameObject().GetComponentInParent<Canvas>() ? &Of(above->gameObject()) : nullptr;
}

Rect RectTransform::ParentRect() const {
  const Ref<RectTransform> above = parent();
  return above ? above->rect() : Rect{};
}

Rect RectTransform::AnchorBox(const Rect& parent) const {
  const Vector2 low = PointIn(parent, anchorMin());
  const Vector2 high = PointIn(parent, anchorMax());
  return margins_.Inside(Rect::MinMaxRect(low.x, low.y, high.x, high.y));
}

Rect RectTransform::RectWithin(const Rect& parent) const {
  if (isScreen_) return Canvas::area();
  const Vector2 span = anchorMax() - anchorMin();
  // Margins wider than the box leave a size of zero, not a negative one.
  const Vector2 box = Vector2::Max(AnchorBox(parent).size(), Vector2::zero);
  // Aligning within an empty area puts the pivot at the origin: a size of 200 by 50 with pivot
  // (0.5, 1) gives a lower left corner of (-100, -50).
  return AlignedIn({}, {span.x != 0 ? box.x : size_.x, span.y != 0 ? box.y : size_.y}, pivot());
}

Vector2 RectTransform::AnchorPoint(const Rect& parent) const {
  return PointIn(AnchorBox(parent), pivot());
}

Affine RectTransform::ToParent(const Rect& parent) const {
  const Quaternion rotation = transform().localRotation();
  const Vector3 scale = transform().localScale();
  return {AnchorPoint(parent) + AnchoredPositionWithin(parent),
          ToVector2(rotation * Vector3::right) * scale.x,
          ToVector2(rotation * Vector3::up) * scale.y};
}

bool RectTransform::WasMovedByTransform() const {
  return placedAt_ && !isScreen_ && *placedAt_ != ToVector2(transform().localPosition());
}

Vector2 RectTransform::AnchoredPositionWithin(const Rect& parent) const {
  if (!WasMovedByTransform()) return position_;
  // With the anchor point at (50, 0), a transform moved to (70, 10) has the anchored position (20,
  // 10).
  return ToVector2(transform().localPosition()) - AnchorPoint(parent);
}

void RectTransform::Place(const Rect& parent) {
  if (isScreen_) return;
  const Vector3 local = transform().localPosition();
  // An outside move must be taken over before the transform is written below, or it would be
  // undone.
  if (WasMovedByTransform()) position_ = AnchoredPositionWithin(parent);
  // Rounding must not nudge a transform off the very spot that it was moved to.
  const Vector2 wanted = AnchorPoint(parent) + position_;
  if (Vector2::Distance(wanted, ToVector2(local)) > kNoticeableMove) {
    transform().SetLocalPosition(ToVector3(wanted, local.z));
  }
  // Read back instead of copied from `wanted`, so that a move skipped as too small is not later
  // mistaken for an outside one.
  placedAt_ = ToVector2(transform().localPosition());
}

void RectTransform::PlaceTree(const Rect& parent) {
  Place(parent);
  const Rect own = RectWithin(parent);
  for (const Transform& child : transform().children()) {
    const Ref<RectTransform> rect = child.GetComponent<RectTransform>();
    // Children that have not been placed yet are left out; their own OnEnable places them.
    if (rect && rect->placedAt_) rect->PlaceTree(own);
  }
}

}  // namespace hedgelight
