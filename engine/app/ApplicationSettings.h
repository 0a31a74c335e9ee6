#pragma once

namespace engine {

// How the frame loop runs; set once at start-up (Application::Configure).
struct ApplicationSettings {
  // No window: the same frames run and rendering draws off-screen.
  bool headless = true;
  // Frames run back to back with a fixed step of 1 / targetFrameRate, and an installed
  // ManualClock moves by the same step each frame, so hours of play take seconds.
  // Otherwise frames are paced to the target frame rate and measure real time.
  bool fast = false;
  int targetFrameRate = 30;
  // The longest frame time the clock admits: after a stall (a debugger, a slow load, the
  // app in the background) game time moves on by at most this much in one frame.
  double maxDeltaTime = 1.0 / 3.0;
};

}  // namespace engine
