#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace hedgelight {

/// `mRC` is the element in row R and column C; all are zero by default. Vectors are columns.
struct Matrix4x4 {
  float m00 = 0, m01 = 0, m02 = 0, m03 = 0;
  float m10 = 0, m11 = 0, m12 = 0, m13 = 0;
  float m20 = 0, m21 = 0, m22 = 0, m23 = 0;
  float m30 = 0, m31 = 0, m32 = 0, m33 = 0;

  static const Matrix4x4 zero, identity;

  /// Scales, then rotates, then translates.
  static Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);

  /// Zero when there is none.
  Matrix4x4 inverse() const;

  /// Ignores the translation.
  constexpr Vector3 MultiplyVector(Vector3 v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
            m20 * v.x + m21 * v.y + m22 * v.z};
  }
  /// For affine matrices: the last row is ignored.
  constexpr Vector3 MultiplyPoint(Vector3 point) const {
    return MultiplyVector(point) + Vector3{m03, m13, m23};
  }

  friend bool operator==(const Matrix4x4&, const Matrix4x4&) = default;
};

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{.m00 = 1, .m11 = 1, .m22 = 1, .m33 = 1};

/// Applies `b`, then `a`.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace hedgelight
