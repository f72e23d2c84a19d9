#pragma once

#include <string_view>
#include <vector>

#include "engine/math/vector3.h"

namespace hedgelight {

/// Each is one unit across and centred on its origin. The quad lies in the x-y plane and faces the
/// same way as a sprite; the round shapes stand along y.
enum class MeshShape { Quad, Cube, Sphere, Cylinder, Cone };
constexpr std::string_view EnumNames(MeshShape) { return "Quad Cube Sphere Cylinder Cone"; }

struct Mesh {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<int> triangles;  ///< Three indices to a triangle, clockwise as seen from outside.

  static const Mesh& Of(MeshShape shape);
};

}  // namespace hedgelight
