/*
 * Builds, combines, applies and inverts affine transforms stored column by column, with the
 * translation in m[12] to m[14]. The builders start from the identity and set only the upper three
 * rows, so the bottom row stays 0, 0, 0, 1. Point and vector mapping, the determinant and the
 * inverse rely on that row without reading it.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
  Matrix4x4 r;
  r.m[12] = t.x;
  r.m[13] = t.y;
  r.m[14] = t.z;
  return r;
}

// Expects a unit quaternion: nothing is normalized here, and another length would bring scale and
// skew into the result.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
  const float x = q.x, y = q.y, z = q.z, w = q.w;
  Matrix4x4 r;
  r.Set(0, 0, 1 - 2 * (y * y + z * z));
  r.Set(0, 1, 2 * (x * y - z * w));
  r.Set(0, 2, 2 * (x * z + y * w));
  r.Set(1, 0, 2 * (x * y + z * w));
  r.Set(1, 1, 1 - 2 * (x * x + z * z));
  r.Set(1, 2, 2 * (y * z - x * w));
  r.Set(2, 0, 2 * (x * z - y * w));
  r.Set(2, 1, 2 * (y * z + x * w));
  r.Set(2, 2, 1 - 2 * (x * x + y * y));
  return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
  Matrix4x4 r;
  r.m[0] = s.x;
  r.m[5] = s.y;
  r.m[10] = s.z;
  return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, const Quaternion& q, Vector3 s) {
  Matrix4x4 r = Rotate(q);
  // Scaling the rotation's columns gives rotation * scale without a full matrix product.
  for (int row = 0; row < 3; ++row) {
    r.Set(row, 0, r.Get(row, 0) * s.x);
    r.Set(row, 1, r.Get(row, 1) * s.y);
    r.Set(row, 2, r.Get(row, 2) * s.z);
  }
  r.m[12] = t.x;
  r.m[13] = t.y;
  r.m[14] = t.z;
  return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) {
        sum += Get(row, k) * o.Get(k, col);
      }
      r.Set(row, col, sum);
    }
  }
  return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Leaves out the translation, so directions and offsets turn and scale but do not move.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

float Matrix4x4::Determinant3x3() const {
  return Get(0, 0) * (Get(1, 1) * Get(2, 2) - Get(1, 2) * Get(2, 1)) -
         Get(0, 1) * (Get(1, 0) * Get(2, 2) - Get(1, 2) * Get(2, 0)) +
         Get(0, 2) * (Get(1, 0) * Get(2, 1) - Get(1, 1) * Get(2, 0));
}

Matrix4x4 Matrix4x4::Inverse() const {
  const float det = Determinant3x3();
  // The determinant shrinks with the cube of a uniform scale: 0.00005 gives about 1.25e-13 and
  // already counts as singular.
  if (std::fabs(det) < 1e-12f) {
    return identity();
  }
  const float inv = 1.0f / det;
  Matrix4x4 r;
  // The transposed cofactors divided by the determinant; this also inverts uneven scale and skew,
  // which a plain transpose would not.
  r.Set(0, 0, (Get(1, 1) * Get(2, 2) - Get(1, 2) * Get(2, 1)) * inv);
  r.Set(0, 1, (Get(0, 2) * Get(2, 1) - Get(0, 1) * Get(2, 2)) * inv);
  r.Set(0, 2, (Get(0, 1) * Get(1, 2) - Get(0, 2) * Get(1, 1)) * inv);
  r.Set(1, 0, (Get(1, 2) * Get(2, 0) - Get(1, 0) * Get(2, 2)) * inv);
  r.Set(1, 1, (Get(0, 0) * Get(2, 2) - Get(0, 2) * Get(2, 0)) * inv);
  r.Set(1, 2, (Get(0, 2) * Get(1, 0) - Get(0, 0) * Get(1, 2)) * inv);
  r.Set(2, 0, (Get(1, 0) * Get(2, 1) - Get(1, 1) * Get(2, 0)) * inv);
  r.Set(2, 1, (Get(0, 1) * Get(2, 0) - Get(0, 0) * Get(2, 1)) * inv);
  r.Set(2, 2, (Get(0, 0) * Get(1, 1) - Get(0, 1) * Get(1, 0)) * inv);
  // The inverse must undo the move after the other steps, so the offset goes through the inverted
  // part and is negated: scale 2 with offset 6 gives scale 0.5 and offset -3.
  const Vector3 t = r.MultiplyVector(GetPosition());
  r.m[12] = -t.x;
  r.m[13] = -t.y;
  r.m[14] = -t.z;
  return r;
}

std::optional<Rect> Matrix4x4::PlanePreimage(const Rect& r) const {
  // x' = a x + c y + e, y' = b x + d y + f, solved for x and y in double.
  const double a = m[0], b = m[1], c = m[4], d = m[5], e = m[12], f = m[13];
  const double det = a * d - b * c;
  // Rejects zero, subnormal, infinite and NaN determinants, but has no fixed threshold, so small
  // scales that Inverse gives up on can still be solved here.
  if (!std::isnormal(det)) {
    return std::nullopt;
  }
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool first = true;
  // All four corners are needed, since under rotation or skew any of them can be the extreme one.
  // With a = d = 2, b = c = 0 and e = 10, x from 10 to 14 maps back to 0 to 2.
  for (const Vector2 p : {r.min(), r.max(), Vector2{r.xMin(), r.yMax()}, Vector2{r.xMax(), r.yMin()}}) {
    const double px = p.x - e, py = p.y - f;
    const double x = (d * px - c * py) / det, y = (a * py - b * px) / det;
    x0 = first ? x : std::min(x0, x);
    x1 = first ? x : std::max(x1, x);
    y0 = first ? y : std::min(y0, y);
    y1 = first ? y : std::max(y1, y);
    first = false;
  }
  return Rect::MinMax(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1), static_cast<float>(y1));
}

}  // namespace engine
