#pragma once

#include <cstdint>
#include <functional>

#include "engine/app/ApplicationSettings.h"
#include "engine/app/FrameStage.h"
#include "engine/core/Event.h"

namespace engine {

// The frame loop. One frame, in order:
//   Time advances; Input hooks; AsyncOperation::StepAll; OnStart/OnUpdate of active
//   components; routines; OnLateUpdate; Animation, Layout and Render hooks; end-of-frame
//   waits; deferred destroys.
// Other modules plug in through frame hooks, so the loop knows none of them. Exceptions
// thrown by hooks, components and routines are logged and never leave a frame. An object
// destroyed during a frame reads as null at once and keeps its memory until the frame ends.
class Application {
 public:
  using FrameHook = std::function<void()>;
  using HookToken = std::uint64_t;  // 0 is never handed out

  static void Configure(const ApplicationSettings& settings);
  static const ApplicationSettings& settings();
  static bool isHeadless() { return settings().headless; }

  static void SetTargetFrameRate(int framesPerSecond);
  static int targetFrameRate() { return settings().targetFrameRate; }

  // Hooks of a stage run in the order they were added; one added while its stage runs first
  // runs in the next frame.
  static HookToken AddFrameHook(FrameStage stage, FrameHook hook);
  static bool RemoveFrameHook(HookToken token);

  // One frame: a fixed step when fast, else the real time since the previous frame.
  static void StepFrame();
  static void RunFrames(int count);
  // Steps frames until Quit, or until maxFrames frames or maxSeconds seconds (of
  // realtimeSinceStartup) have passed; 0 means no limit. Real-time mode sleeps between
  // frames to hold the target frame rate.
  static void Run(std::int64_t maxFrames = 0, double maxSeconds = 0.0);
  // Asks Run to return after the current frame. Safe from any thread and signal handlers.
  static void Quit();
  static bool isQuitting();

  // The app going to the background (true) and back (false). Raised through
  // OnApplicationPause on every active component, then OnApplicationPause() subscribers.
  // Frames keep running while paused; the pause is news, not a stop.
  static void SetPaused(bool paused);
  static bool isPaused();
  static Event<bool>& OnApplicationPause();

  // At exit: unloads every scene and destroys the objects kept across scene loads (OnDisable
  // and OnDestroy run), ends every routine, freeing its frames, and drops pending operations.
  static void Shutdown();

  // Shutdown, forgets the scene builders, and starts the clock again: fast headless at 30
  // frames per second with a ManualClock at kTestClockStart. Frame hooks stay: modules
  // register theirs once.
  static void ResetForTests();
  static constexpr std::int64_t kTestClockStartUnixSeconds = 1767225600;  // 2026-01-01 00:00:00 UTC
};

}  // namespace engine
