#pragma once

#include <cstdint>

namespace engine {

// The frame clock, advanced by Application once at the start of every frame. Seconds.
class Time {
 public:
  // Scaled frame time: unscaledDeltaTime times timeScale.
  static float deltaTime();
  // The frame's real duration, clamped to ApplicationSettings::maxDeltaTime (a fixed step when fast).
  static float unscaledDeltaTime();
  static float timeScale();
  // 0 stops scaled time (Seconds waits and game motion); negative values count as 0.
  static void SetTimeScale(float scale);
  // Frames begun so far; the first frame is 1.
  static std::int64_t frameCount();
  // Sum of deltaTime and of unscaledDeltaTime over the frames so far.
  static double time();
  static double unscaledTime();
  // Seconds since start-up: the wall clock in real-time mode, the sum of fixed steps when fast.
  static double realtimeSinceStartup();

 private:
  friend class Application;

  static void BeginFrame(double unscaledDelta, double realtime);
  static void Reset();
};

}  // namespace engine
