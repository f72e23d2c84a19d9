#pragma once

#include <span>
#include <vector>

#include "engine/widgets/insets.h"
#include "engine/widgets/text_style.h"
#include "engine/widgets/widget.h"

namespace hedgelight {

/// Places its shown children, again whenever they, their sizes or its own size have changed.
class LayoutGroup : public Widget {
 public:
  Insets padding;
  Alignment alignment = Alignment::Top;  ///< Where the children gather when there is room to spare.
  bool fitContent = false;               ///< The rectangle grows and shrinks with the children.

  static void Describe(TypeInfo<LayoutGroup>& type);

  bool Arrange() final;

 protected:
  struct Child {
    Ref<RectTransform> rect;
    Vector2 size;

    bool operator==(const Child&) const = default;
  };

  virtual void Place(std::span<const Child> children) = 0;

  /// The rectangle inside the padding, measured from this object's top left corner.
  Rect InnerArea() const;
  /// Where a block of this size lies within the inner area.
  Rect Aligned(Vector2 size) const;
  /// With `fitContent`, resizes the rectangle so that the inner area has this size.
  void FitTo(Vector2 innerSize);
  /// `area` is measured as `InnerArea` is.
  static void Put(RectTransform& child, const Rect& area);

 private:
  std::vector<Child> children_;
  std::vector<Child> placed_;
  Vector2 placedSize_;
};

/// A column or a row of children, each at its own size.
class ListLayout : public LayoutGroup {
 public:
  bool horizontal = false;
  float spacing = 0;
  bool stretch = false;  ///< Children take the whole width of a column, or height of a row.

  static void Describe(TypeInfo<ListLayout>& type);

 protected:
  void Place(std::span<const Child> children) override;
};

/// Children in equal cells, row by row.
class GridLayout : public LayoutGroup {
 public:
  Vector2 cellSize{100, 100};
  Vector2 spacing;
  int columns = 0;  ///< 0 for as many as fit.

  static void Describe(TypeInfo<GridLayout>& type);

 protected:
  void Place(std::span<const Child> children) override;
};

}  // namespace hedgelight
