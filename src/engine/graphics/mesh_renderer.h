#pragma once

#include <vector>

#include "engine/graphics/painter.h"
#include "engine/graphics/projection.h"
#include "engine/graphics/renderer.h"

namespace hedgelight {

struct Mesh;

/// Draws its object's `MeshFilter` with its material. There is no depth buffer: the shapes are
/// convex, and whole renderers are sorted against each other.
class MeshRenderer : public Renderer {
 public:
  static void Describe(TypeInfo<MeshRenderer>& type);

  std::optional<Rect> Prepare(const Projection& view) override;
  void Draw(Painter& painter) override;

 private:
  void Tessellate(const Mesh& mesh, const Projection& view);

  PixelAnchor anchor_;
  std::optional<Quad> flat_;  ///< Set when it is a quad that can be drawn as a tiled sprite.
  std::vector<Vertex> vertices_;
  float pixelsAcross_ = 0;
};

}  // namespace hedgelight
