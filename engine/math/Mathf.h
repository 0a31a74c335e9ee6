#pragma once

#include <algorithm>
#include <cmath>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// Tolerance for comparing geometry that went through float matrices.
inline constexpr float Epsilon = 1e-5f;

inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Where v lies between a and b, clamped to [0, 1]; 0 when a equals b.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline bool Approximately(float a, float b) { return std::fabs(a - b) <= Epsilon * std::max(1.0f, std::max(std::fabs(a), std::fabs(b))); }
// Ping-pongs t between 0 and length.
inline float PingPong(float t, float length) {
  if (length <= 0.0f) {
    return 0.0f;
  }
  const float m = std::fmod(std::fabs(t), 2.0f * length);
  return m <= length ? m : 2.0f * length - m;
}
// Wraps t into [0, length).
inline float Repeat(float t, float length) {
  if (length <= 0.0f) {
    return 0.0f;
  }
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Moves current toward target like a critically damped spring reaching it in about
// smoothTime seconds; velocity carries between calls.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // No overshoot past the target.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    velocity = deltaTime > 0 ? (result - target) / deltaTime : 0.0f;
  }
  return result;
}

}  // namespace engine::Mathf
