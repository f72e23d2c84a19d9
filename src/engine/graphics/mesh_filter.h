#pragma once

#include "engine/graphics/mesh.h"
#include "engine/scene/component.h"

namespace hedgelight {

/// The shape that the `MeshRenderer` on the same object draws.
class MeshFilter : public Component {
 public:
  MeshShape shape = MeshShape::Cube;

  static void Describe(TypeInfo<MeshFilter>& type);

  const Mesh& mesh() const { return Mesh::Of(shape); }
};

}  // namespace hedgelight
