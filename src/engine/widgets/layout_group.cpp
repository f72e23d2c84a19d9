/*
 * Arranges the shown children of an object in a list or a grid. `Arrange` compares the children
 * and sizes with those of the last placement and calls `Place` only on a difference. Each `Place`
 * works out the size of its block, passes it to `FitTo`, aligns the block and hands every child
 * its area through `Put`. Areas are measured from the top left corner with y up, so they lie below
 * zero.
 */
#include "engine/widgets/layout_group.h"

#include "engine/scene/type_info.h"
#include "engine/widgets/rect_math.h"
#include "engine/widgets/rect_transform.h"

namespace hedgelight {

void LayoutGroup::Describe(TypeInfo<LayoutGroup>& type) {
  type.Field("padding", &LayoutGroup::padding)
      .Field("alignment", &LayoutGroup::alignment)
      .Field("fitContent", &LayoutGroup::fitContent);
}

bool LayoutGroup::Arrange() {
  children_.clear();
  for (const Transform& child : transform().children()) {
    if (!child.gameObject().activeSelf()) continue;
    RectTransform& rect = RectTransform::Of(child.gameObject());
    children_.push_back({rect, rect.size()});
  }
  const Vector2 size = rectTransform().size();
  if (children_ == placed_ && size == placedSize_) return false;

  // Noted before `Place`, which may resize this rectangle or the children. The next call then sees
  // the difference and places again, until nothing changes and it returns false.
  placed_ = children_;
  placedSize_ = size;
  Place(placed_);
  return true;
}

Rect LayoutGroup::InnerArea() const {
  // Aligning to an empty rectangle at the origin hangs the area below it: 200 by 100 with a
  // padding of 10 gives {10, -90, 180, 80}.
  return padding.Inside(AlignedIn({}, rectTransform().size(), PointOf(Alignment::TopLeft)));
}

Rect LayoutGroup::Aligned(Vector2 size) const {
  return AlignedIn(InnerArea(), size, PointOf(alignment));
}

void LayoutGroup::FitTo(Vector2 innerSize) {
  if (fitContent) rectTransform().SetSize(innerSize + padding.total());
}

void LayoutGroup::Put(RectTransform& child, const Rect& area) {
  // With both anchors in the parent's top left corner, the anchored position counts from the same
  // point as `area`.
  child.SetAnchors(PointOf(Alignment::TopLeft), PointOf(Alignment::TopLeft));
  child.SetSize(area.size());
  child.SetAnchoredPosition(PointIn(area, child.pivot()));
}

void ListLayout::Describe(TypeInfo<ListLayout>& type) {
  type.Base<LayoutGroup>()
      .Field("horizontal", &ListLayout::horizontal)
      .Field("spacing", &ListLayout::spacing)
      .Field("stretch", &ListLayout::stretch);
}

void ListLayout::Place(std::span<const Child> children) {
  const auto along = [this](Vector2 size) { return horizontal ? size.x : size.y; };
  const auto across = [this](Vector2 size) { return horizontal ? size.y : size.x; };
  const auto sized = [this](float length, float breadth) {
    return horizontal ? Vector2{length, breadth} : Vector2{breadth, length};
  };

  // Starting one gap short leaves gaps only between children: 30 and 40 with a spacing of 5 give
  // -5 + 35 + 45 = 75.
  float length = children.empty() ? 0 : -spacing;
  for (const Child& child : children) length += along(child.size) + spacing;
  const float breadth = across(InnerArea().size());
  // Must come before `Aligned`, which reads the new size. The breadth is the present one, so only
  // the length is fitted.
  FitTo(sized(length, breadth));

  const Rect block = Aligned(sized(length, breadth));
  float used = 0;
  for (const Child& child : children) {
    const float own = along(child.size);
    // A column fills downwards from the top of the block, hence the subtraction from `yMax`.
    const Rect slot = horizontal ? Rect{block.x + used, block.y, own, breadth}
                                 : Rect{block.x, block.yMax() - used - own, breadth, own};
    Put(*child.rect, stretch ? slot : AlignedIn(slot, child.size, PointOf(alignment)));
    used += own + spacing;
  }
}

void GridLayout::Describe(TypeInfo<GridLayout>& type) {
  type.Base<LayoutGroup>()
      .Field("cellSize", &GridLayout::cellSize)
      .Field("spacing", &GridLayout::spacing)
      .Field("columns", &GridLayout::columns);
}

void GridLayout::Place(std::span<const Child> children) {
  const Vector2 pitch = cellSize + spacing;
  const auto spanOf = [&](int across, int down) {
    return Vector2::Scale(pitch, {static_cast<float>(across), static_cast<float>(down)});
  };

  const float width = InnerArea().width;
  const int count = static_cast<int>(children.size());
  // The last column needs no gap after it, so one is added to the width: 320 with cells of 100 and
  // gaps of 10 fits 330 / 110 = 3.
  const int fitting = Mathf::FloorToInt((width + spacing.x) / pitch.x);
  // No more columns than children, so that a short row is aligned by its real width; at least 1,
  // since it divides below.
  const int perRow = Mathf::Clamp(columns > 0 ? columns : fitting, 1, Mathf::Max(count, 1));
  // Rounds up: 7 children at 3 to a row take 3 rows.
  const int rows = (count + perRow - 1) / perRow;
  // Drops the gap after the last row and column. Without children the height would be negative,
  // hence the floor at zero.
  const Vector2 size = Vector2::Max(spanOf(perRow, rows) - spacing, Vector2::zero);
  FitTo({width, size.y});

  const Rect block = Aligned(size);
  for (int i = 0; i < count; ++i) {
    const Vector2 offset = spanOf(i % perRow, i / perRow);
    Put(*children[i].rect,
        {block.x + offset.x, block.yMax() - offset.y - cellSize.y, cellSize.x, cellSize.y});
  }
}

}  // namespace hedgelight
