/*
 * Builds transform matrices directly and leaves inversion and multiplication to GLM, working on
 * transposed copies.
 */
#include "engine/math/matrix4x4.h"

#include <bit>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace hedgelight {
namespace {

// GLM stores columns where we store rows, so the same bytes are the transposed matrix.
glm::mat4 ToTransposed(const Matrix4x4& m) { return std::bit_cast<glm::mat4>(m); }
Matrix4x4 FromTransposed(const glm::mat4& m) { return std::bit_cast<Matrix4x4>(m); }

}  // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
  // Each column is where one scaled axis ends up after the rotation.
  const Vector3 x = rotation * Vector3{scale.x, 0, 0};
  const Vector3 y = rotation * Vector3{0, scale.y, 0};
  const Vector3 z = rotation * Vector3{0, 0, scale.z};
  return {x.x, y.x, z.x, translation.x,  //
          x.y, y.y, z.y, translation.y,  //
          x.z, y.z, z.z, translation.z,  //
          0,   0,   0,   1};
}

Matrix4x4 Matrix4x4::inverse() const {
  const glm::mat4 transposed = ToTransposed(*this);
  // Inverting a transpose gives the transpose of the inverse, so converting back is enough. The
  // determinant is tested first because a singular matrix cannot be inverted.
  return glm::determinant(transposed) == 0 ? zero : FromTransposed(glm::inverse(transposed));
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  // Transposing a product reverses its factors, hence `b` before `a`.
  return FromTransposed(ToTransposed(b) * ToTransposed(a));
}

}  // namespace hedgelight
