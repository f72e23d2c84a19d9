/*
 * Builds one mesh for each shape and hands out references to them. Flat shapes are put together
 * from square faces, while round ones start as an outline that Spin turns about the y axis into a
 * grid of vertices. Both send their triangles through AddTriangle, which drops those without area.
 */
#include "engine/graphics/mesh.h"

#include <array>
#include <span>

#include "engine/graphics/quad.h"
#include "engine/math/quaternion.h"

namespace hedgelight {
namespace {

constexpr float kHalf = 0.5f;
constexpr int kSegments = 24;
constexpr int kSphereRings = 12;

/// A point of an outline that is spun about the y axis: x is its distance from the axis.
struct OutlinePoint {
  Vector2 position;
  Vector2 normal;
};

void AddVertex(Mesh& mesh, Vector3 position, Vector3 normal, Vector2 uv) {
  mesh.vertices.push_back(position);
  mesh.normals.push_back(normal);
  mesh.uv.push_back(uv);
}

void AddTriangle(Mesh& mesh, int a, int b, int c) {
  const std::vector<Vector3>& at = mesh.vertices;
  // Corners can differ in index and normal yet share a place, as where an outline repeats a point.
  if (at[a] == at[b] || at[b] == at[c] || at[c] == at[a]) return;
  mesh.triangles.insert(mesh.triangles.end(), {a, b, c});
}

void AddFace(Mesh& mesh, Quaternion facing, float distance) {
  const int first = static_cast<int>(mesh.vertices.size());
  for (const Vector2 uv : ToQuad({0, 0, 1, 1})) {
    AddVertex(mesh, facing * Vector3{uv.x - kHalf, uv.y - kHalf, -distance}, facing * Vector3::back,
              uv);
  }
  // Both triangles share the diagonal from corner 0 to corner 2 and turn the same way, because
  // culling works out the facing side from the order of corners.
  AddTriangle(mesh, first, first + 2, first + 1);
  AddTriangle(mesh, first, first + 3, first + 2);
}

/// The outline runs from the bottom up.
Mesh Spin(std::span<const OutlinePoint> outline) {
  // One more than the segments: the last column lies on the first but has a u of 1 instead of 0,
  // so the texture does not run backwards across the seam.
  constexpr int kStride = kSegments + 1;
  Mesh mesh;
  for (const OutlinePoint& point : outline) {
    for (int segment = 0; segment <= kSegments; ++segment) {
      const float turn = static_cast<float>(segment) / kSegments;
      const Quaternion rotation = Quaternion::Euler(0, -360 * turn, 0);
      AddVertex(mesh, rotation * ToVector3(point.position), rotation * ToVector3(point.normal),
                {turn, point.position.y + kHalf});
    }
  }
  for (int ring = 0; ring + 1 < std::ssize(outline); ++ring) {
    for (int corner = ring * kStride; corner < ring * kStride + kSegments; ++corner) {
      // Joins a vertex to its neighbour and to the two above: corner 25 gives 25, 51, 26 and 25,
      // 50, 51.
      AddTriangle(mesh, corner, corner + kStride + 1, corner + 1);
      AddTriangle(mesh, corner, corner + kStride, corner + kStride + 1);
    }
  }
  return mesh;
}

Mesh MakeQuad() {
  Mesh mesh;
  AddFace(mesh, Quaternion::identity, 0);
  return mesh;
}

Mesh MakeCube() {
  Mesh mesh;
  for (const float yaw : {0, 90, 180, 270}) AddFace(mesh, Quaternion::Euler(0, yaw, 0), kHalf);
  // The four turns about y made the sides; these two tilts close the top and bottom.
  for (const float pitch : {90, -90}) AddFace(mesh, Quaternion::Euler(pitch, 0, 0), kHalf);
  return mesh;
}

Mesh MakeSphere() {
  std::vector<OutlinePoint> outline;
  for (int ring = 0; ring <= kSphereRings; ++ring) {
    const float angle = Mathf::PI * ring / kSphereRings;
    // Starts at (0, -1) and ends at (0, 1), which keeps to the upward order that Spin needs.
    const Vector2 normal{Mathf::Sin(angle), -Mathf::Cos(angle)};
    outline.push_back({normal * kHalf, normal});
  }
  return Spin(outline);
}

/// A cylinder, or a cone when the top has no radius.
Mesh MakeColumn(float topRadius) {
  // At right angles to the side: a cone's side runs along (-0.5, 1), and its normal along (1,
  // 0.5). A cylinder's is (1, 0).
  const Vector2 side = Vector2{1, kHalf - topRadius}.normalized();
  // Each rim appears twice, once with the normal of the flat end and once with that of the side,
  // which keeps the edge sharp.
  const OutlinePoint outline[] = {
      {{0, -kHalf}, Vector2::down}, {{kHalf, -kHalf}, Vector2::down},  {{kHalf, -kHalf}, side},
      {{topRadius, kHalf}, side},   {{topRadius, kHalf}, Vector2::up}, {{0, kHalf}, Vector2::up}};
  return Spin(outline);
}

}  // namespace

const Mesh& Mesh::Of(MeshShape shape) {
  // The order must be that of MeshShape, whose value is the index. They are built on the first
  // call, and `at` throws for a value outside the enum.
  static const std::array meshes{MakeQuad(), MakeCube(), MakeSphere(), MakeColumn(kHalf),
                                 MakeColumn(0)};
  return meshes.at(static_cast<std::size_t>(shape));
}

}  // namespace hedgelight
