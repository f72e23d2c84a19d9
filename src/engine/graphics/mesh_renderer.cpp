/*
 * Turns a mesh into lit screen triangles on the CPU. Prepare either places a quad in an
 * orthographic view as a single flat shape, or has Tessellate shade, cull, clip and project the
 * triangles into a vertex list. Draw paints whichever of the two Prepare left behind, so it relies
 * on a successful Prepare for the same view.
 */
#include "engine/graphics/mesh_renderer.h"

#include <algorithm>

#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_info.h"

namespace hedgelight {
namespace {

// Its length is about 1, as 0.16 + 0.64 + 0.2 shows, so the dot product in Shade stays between
// about -1 and 1.
constexpr Vector3 kTowardsSun{-0.4f, 0.8f, -0.447f};
constexpr float kDarkestShade = 0.35f;
constexpr float kMostRepeats = 64;
constexpr float kLargestTexture = 512;

struct Corner {
  Vector3 position;
  Vector2 uv;
  Color color;
};

/// A triangle with pieces cut off it. Each of the five cuts adds a corner at most.
struct Polygon {
  // The cuts are one at the near plane and two in each direction of the texture, so a triangle
  // ends with at most eight corners.
  std::array<Corner, 12> corners;
  int count = 0;

  void Add(const Corner& corner) {
    if (count < std::ssize(corners)) corners[count++] = corner;
  }

  /// The part where `side` is not negative.
  template <class Side>
  Polygon Where(Side side) const {
    // Goes round the edges, keeping corners on the right side and adding a point where an edge
    // crosses. Values of 2, 1 and -1 keep two corners and cut the next edges at 1/2 and 1/3, which
    // makes four corners.
    Polygon kept;
    for (int i = 0; i < count; ++i) {
      const Corner& from = corners[i];
      const Corner& to = corners[(i + 1) % count];
      if (side(from) >= 0) kept.Add(from);
      // Zero means that an end lies exactly on the cut, where a further point would only double
      // it. Past this test the signs differ, so the division below cannot be by zero.
      if (side(from) * side(to) >= 0) continue;
      const float t = side(from) / (side(from) - side(to));
      kept.Add({Vector3::Lerp(from.position, to.position, t), Vector2::Lerp(from.uv, to.uv, t),
                Color::Lerp(from.color, to.color, t)});
    }
    return kept;
  }
};

Color Shade(const Material& material, Vector3 normal) {
  if (!material.shaded) return material.color;
  const float sunward = Vector3::Dot(normal.normalized(), kTowardsSun);
  // A side at right angles to the sun has a sunward of 0 and gets 0.675, halfway between the
  // darkest shade and 1.
  const float light = Mathf::Lerp(kDarkestShade, 1, (sunward + 1) / 2);
  return material.color * Color{light, light, light};
}

bool FacesCamera(const Polygon& triangle, const Projection& view) {
  const Vector3 first = triangle.corners[0].position;
  const Vector3 normal =
      Vector3::Cross(triangle.corners[1].position - first, triangle.corners[2].position - first);
  // An orthographic view looks the same way everywhere, but in perspective the direction depends
  // on where the triangle is. One seen edge-on gives 0 and is dropped.
  return Vector3::Dot(normal, view.orthographic ? view.forward : first - view.position) < 0;
}

void AddFan(const Polygon& polygon, Vector2 uvOrigin, const Projection& view,
            std::vector<Vertex>& out) {
  // Five corners give the triangles 0 1 2, 0 2 3 and 0 3 4. With fewer than three nothing is
  // added, so polygons that were cut away need no test of their own.
  for (int last = 2; last < polygon.count; ++last) {
    for (const int i : {0, last - 1, last}) {
      const Corner& corner = polygon.corners[i];
      out.push_back(
          {ToVector2(view.ToScreen(corner.position)), corner.uv - uvOrigin, corner.color});
    }
  }
}

/// The painter's textures do not repeat, so the polygon is cut wherever its texture starts again.
void AddRepeating(const Polygon& polygon, const Projection& view, std::vector<Vertex>& out) {
  Vector2 low = polygon.corners[0].uv;
  Vector2 high = low;
  for (int i = 1; i < polygon.count; ++i) {
    low = Vector2::Min(low, polygon.corners[i].uv);
    high = Vector2::Max(high, polygon.corners[i].uv);
  }
  // Coordinates from 0.25 to 2.25 touch rows 0, 1 and 2. Each row is cut out once and then divided
  // into columns.
  for (int v = Mathf::FloorToInt(low.y); v <= high.y; ++v) {
    const Polygon row =
        polygon.Where([v](const Corner& c) { return c.uv.y - v; }).Where([v](const Corner& c) {
          return v + 1 - c.uv.y;
        });
    for (int u = Mathf::FloorToInt(low.x); u <= high.x; ++u) {
      const Polygon cell =
          row.Where([u](const Corner& c) { return c.uv.x - u; }).Where([u](const Corner& c) {
            return u + 1 - c.uv.x;
          });
      // Taking off the cell's origin brings its coordinates back to between 0 and 1: 2.25 in cell
      // 2 becomes 0.25.
      AddFan(cell, {static_cast<float>(u), static_cast<float>(v)}, view, out);
    }
  }
}

/// The piece of the endless texture that covers the surface.
Rect Pattern(const Material& material) {
  // The lower limit keeps Draw from dividing by zero, and the upper one bounds the number of cells
  // that AddRepeating has to cut.
  const auto repeats = [](float tiling) { return std::clamp(tiling, 0.01f, kMostRepeats); };
  return {Mathf::Repeat(material.offset.x, 1), Mathf::Repeat(material.offset.y, 1),
          repeats(material.tiling.x), repeats(material.tiling.y)};
}

}  // namespace

void MeshRenderer::Describe(TypeInfo<MeshRenderer>& type) { type.Base<Renderer>(); }

std::optional<Rect> MeshRenderer::Prepare(const Projection& view) {
  const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
  if (!filter) return std::nullopt;
  // Draw chooses its path by this, so a quad from an earlier view must not remain.
  flat_.reset();
  if (filter->shape == MeshShape::Quad && view.orthographic) {
    flat_ = anchor_.Place(view, LocalToWorld(transform()), {-0.5f, -0.5f, 1, 1});
    return flat_ ? std::optional(BoundingRect(*flat_)) : std::nullopt;
  }
  Tessellate(filter->mesh(), view);
  // The triangles' own bounds are not worked out, so a mask anywhere on the screen may count as
  // touching this renderer.
  return view.screenRect();
}

void MeshRenderer::Tessellate(const Mesh& mesh, const Projection& view) {
  const Material& surface = materialInUse();
  const Rect pattern = Pattern(surface);
  const Matrix4x4 toWorld = LocalToWorld(transform());
  const Quaternion rotation = transform().rotation();
  // How many pixels one unit of the mesh's height covers at the object's depth. Draw picks the
  // size of the texture by it.
  pixelsAcross_ = toWorld.MultiplyVector(Vector3::up).magnitude() *
                  Mathf::Abs(view.PixelsPerUnit(view.Depth(transform().position())));

  vertices_.clear();
  for (std::size_t first = 0; first < mesh.triangles.size(); first += 3) {
    Polygon triangle;
    for (const int i : std::span(mesh.triangles).subspan(first, 3)) {
      triangle.Add({toWorld.MultiplyPoint(mesh.vertices[i]),
                    pattern.min() + Vector2::Scale(mesh.uv[i], pattern.size()),
                    Shade(surface, rotation * mesh.normals[i])});
    }
    if (!FacesCamera(triangle, view)) continue;
    // The cut has to come before ToScreen, because in perspective a corner behind the eye has no
    // proper place on the screen.
    const Polygon seen =
        triangle.Where([&](const Corner& c) { return view.Depth(c.position) - view.nearClip; });
    if (surface.texture) {
      AddRepeating(seen, view, vertices_);
    } else {
      AddFan(seen, Vector2::zero, view, vertices_);
    }
  }
}

void MeshRenderer::Draw(Painter& painter) {
  const Material& surface = materialInUse();
  const Rect pattern = Pattern(surface);
  painter.SetBlendMode(surface.additive ? BlendMode::Additive : BlendMode::Alpha);
  if (flat_) {
    // The quad's normal points back along its forward axis, as in MakeQuad, so both paths shade it
    // alike.
    const Color color = Shade(surface, -transform().forward());
    if (!surface.texture) return painter.FillQuad(*flat_, color);
    return painter.DrawTiled(*surface.texture, *flat_, color, pattern);
  }
  if (!surface.texture) return painter.DrawTriangles(vertices_);
  // The pixels that one repeat covers: 600 across with a tiling of 3 asks for a texture of 200.
  const float side = std::min(pixelsAcross_ / pattern.height, kLargestTexture);
  painter.DrawTriangles(vertices_, &painter.Raster(*surface.texture, {side, side}));
}

}  // namespace hedgelight
