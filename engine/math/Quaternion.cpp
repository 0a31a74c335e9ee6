/*
 * Builds rotations from angles, combines and applies them, and reads angles back. Euler and
 * eulerAngles must keep the same axis order, because the extraction reads the matrix entries which
 * that order produces.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"

namespace engine {

namespace {
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  // Rounding can leave a tiny negative angle at just under 360 or at 360 itself; both read as 0.
  if (d >= 360.0f - 1e-4f) d = 0.0f;
  return d;
}
}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 n = axis.normalized();
  const float half = degrees * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 d) {
  return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

Vector3 Quaternion::eulerAngles() const {
  const Matrix4x4 m = Matrix4x4::Rotate(*this);
  const float sx = Mathf::Clamp(-m.Get(1, 2), -1.0f, 1.0f);
  const float ax = std::asin(sx);
  float ay = 0.0f;
  float az = 0.0f;
  // Near x = 90 or 270 degrees, y and z turn about the same line and cannot be told apart, so z
  // stays 0 and y takes the whole turn.
  if (std::fabs(sx) < 0.99999f) {
    ay = std::atan2(m.Get(0, 2), m.Get(2, 2));
    az = std::atan2(m.Get(1, 0), m.Get(1, 1));
  } else {
    ay = std::atan2(-m.Get(2, 0), m.Get(0, 0));
  }
  return {Wrap360(ax * Mathf::Rad2Deg), Wrap360(ay * Mathf::Rad2Deg), Wrap360(az * Mathf::Rad2Deg)};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  const Vector3 u{x, y, z};
  const Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // q and -q are the same rotation, hence the absolute value; rounding may push it past 1, where
  // acos gives NaN.
  const float d = std::fabs(Dot(a.normalized(), b.normalized()));
  return d >= 1.0f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::normalized() const {
  const float m = std::sqrt(x * x + y * y + z * z + w * w);
  return m > 1e-9f ? Quaternion{x / m, y / m, z / m, w / m} : identity();
}

}  // namespace engine
