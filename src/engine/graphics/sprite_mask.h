#pragma once

#include <limits>

#include "engine/graphics/projection.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace hedgelight {

/// An unseen shape, placed like a sprite, that renderers can choose to show only inside or only
/// outside of (see `Renderer::maskInteraction`).
class SpriteMask : public Component {
 public:
  Asset<Sprite> sprite;
  float alphaCutoff = 0.5f;  ///< The sprite's pixels that are at least this opaque make the shape.
  /// It acts on sorting orders above the back one, up to and including the front one.
  int backSortingOrder = std::numeric_limits<int>::min();
  int frontSortingOrder = std::numeric_limits<int>::max();

  static void Describe(TypeInfo<SpriteMask>& type);

  bool ActsOn(int order) const { return order > backSortingOrder && order <= frontSortingOrder; }
  /// Where its sprite falls on the screen, if it does. Call it once for each frame drawn.
  std::optional<Quad> Place(const Projection& view);

  void OnEnable() override;
  void OnDisable() override;

 private:
  PixelAnchor anchor_;
};

}  // namespace hedgelight
