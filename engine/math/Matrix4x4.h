#pragma once

#include <array>
#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

// Affine 3-D transform in a 4x4 matrix, column vectors (p' = M p).
struct Matrix4x4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // column-major

  static Matrix4x4 identity() { return {}; }
  static Matrix4x4 Translate(Vector3 t);
  static Matrix4x4 Rotate(const Quaternion& q);
  static Matrix4x4 Scale(Vector3 s);
  // Translation * rotation * scale: scale first, then rotate, then move.
  static Matrix4x4 TRS(Vector3 t, const Quaternion& r, Vector3 s);

  float Get(int row, int col) const { return m[static_cast<std::size_t>(col * 4 + row)]; }
  void Set(int row, int col, float v) { m[static_cast<std::size_t>(col * 4 + row)] = v; }

  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector3 MultiplyPoint(Vector3 p) const;
  Vector3 MultiplyVector(Vector3 v) const;
  Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
  // Inverse of the affine part; identity when singular (a zero scale), which callers treat as
  // "no mapping" rather than dividing by zero.
  Matrix4x4 Inverse() const;
  float Determinant3x3() const;
  // The axis-aligned box around the points of the z = 0 plane that land in a rectangle (x and
  // y only): what of a flat graphic a screen area shows. None when the plane is flattened.
  std::optional<Rect> PlanePreimage(const Rect& r) const;
};

}  // namespace engine
