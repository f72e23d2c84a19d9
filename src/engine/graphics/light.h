#pragma once

#include "engine/graphics/projection.h"
#include "engine/graphics/renderer.h"

namespace hedgelight {

/// A soft, round glow that is added to whatever is drawn beneath it.
class Light : public Renderer {
 public:
  /// The intensity at which the centre of the glow adds the whole of its colour.
  static constexpr float kFullIntensity = 4;
  /// Above everything that is sorted by its place in a level.
  static constexpr int kDefaultOrder = 20000;

  Color color = Color::white;
  float intensity = 1;
  float range = 3;  ///< The glow's radius in world units, whatever the object's scale.

  Light() { sortingOrder = kDefaultOrder; }
  static void Describe(TypeInfo<Light>& type);

  std::optional<Rect> Prepare(const Projection& view) override;
  void Draw(Painter& painter) override;

 private:
  PixelAnchor anchor_;
  Quad quad_;
};

}  // namespace hedgelight
