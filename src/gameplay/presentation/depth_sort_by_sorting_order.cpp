/*
 * Turns an object's height and depth into the sorting order of its sprite, an optional second
 * renderer and an optional mask. `Awake` sorts once, and `Update` then compares y + z with the key
 * `Sort` stored, so an object at rest costs one comparison a frame.
 */
#include "gameplay/presentation/depth_sort_by_sorting_order.h"

#include "engine/graphics/sprite_mask.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/type_info.h"
#include "gameplay/presentation/depth_order.h"

namespace hedgelight {

void DepthSortBySortingOrder::Describe(TypeInfo<DepthSortBySortingOrder>& type) {
  type.Field("renderer", &DepthSortBySortingOrder::renderer)
      .Field("secondRenderer", &DepthSortBySortingOrder::secondRenderer)
      .Field("orderOffset", &DepthSortBySortingOrder::orderOffset)
      .Field("mask", &DepthSortBySortingOrder::mask);
}

void DepthSortBySortingOrder::Awake() {
  if (!renderer) renderer = GetComponent<SpriteRenderer>();
  // Something created in the middle of a frame is drawn before its first update.
  Sort(transform().position());
}

void DepthSortBySortingOrder::Update() {
  const Vector3 position = transform().position();
  if (position.y + position.z != lastKey) Sort(position);
}

void DepthSortBySortingOrder::Sort(Vector3 position) {
  lastKey = position.y + position.z;
  const int order = DepthOrder(position, orderOffset);
  if (renderer) renderer->sortingOrder = order;
  if (secondRenderer) secondRenderer->sortingOrder = order;
  if (!mask) return;
  // The mask's range is set from the same order, so it travels with the sprite: at y 2, z 1 and
  // offset 3 the order is -(128 + 16 + 3) = -147, and the range runs from -149 to -146.
  mask->backSortingOrder = order - 2;
  mask->frontSortingOrder = order + 1;
}

}  // namespace hedgelight
