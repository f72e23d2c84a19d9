#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

class Renderer;
class SpriteMask;
class SpriteRenderer;

/// Keeps a sprite's sorting order in step with its place in the level.
class DepthSortBySortingOrder : public Component {
 public:
  Ref<SpriteRenderer> renderer;  ///< The object's own when left empty.
  Ref<Renderer> secondRenderer;  ///< Optional.
  int orderOffset = 0;           ///< Larger is further back.
  Ref<SpriteMask> mask;          ///< Optional. Its range closes around the order.

  static void Describe(TypeInfo<DepthSortBySortingOrder>& type);

  void Awake() override;
  void Update() override;

  float lastKey = 0.0f;  ///< y + z when the order was last worked out.

 private:
  void Sort(Vector3 position);
};

}  // namespace hedgelight
