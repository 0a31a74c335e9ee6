/*
 * Drives the program frame by frame from one shared AppState, with only the quit flag held apart.
 * Run repeats StepFrame, which takes a time step from NextStep, publishes it through Time, and
 * then runs the hook stages, async operations, scene updates and routines in a fixed order. Hooks
 * may add or remove hooks while a stage runs: additions go to the end of the list, and removals
 * leave a hole that is swept when no stage is running. In fast mode time is computed instead of
 * measured, and a ManualClock moves along with it.
 */
#include "engine/app/Application.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <deque>
#include <exception>
#include <thread>

#include "engine/app/ManualClock.h"
#include "engine/app/Time.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

struct Hook {
  Application::HookToken token;
  Application::FrameHook run;
};

struct AppState {
  ApplicationSettings settings;
  // A deque: a hook that adds hooks to its own stage does not move the one running.
  std::array<std::deque<Hook>, kFrameStageCount> hooks;
  Application::HookToken lastToken = 0;
  bool hooksHaveHoles = false;
  int runningStages = 0;
  bool paused = false;
  Event<bool> pauseEvent;
  SteadyClock::time_point startedAt = SteadyClock::now();
  SteadyClock::time_point lastFrameAt{};
  bool hadFrame = false;
};

// Built on first use, so a hook can be registered during static initialisation of another source
// file.
AppState& State() {
  static AppState state;
  return state;
}

// Kept outside AppState so that Quit is a single atomic store and does not touch State().
std::atomic<bool> gQuit{false};

// The bound of 1 avoids a division by zero, as Configure stores the settings unclamped. A rate of
// 30 gives about 0.0333 seconds.
double FixedStep(const ApplicationSettings& settings) {
  return 1.0 / static_cast<double>(std::max(settings.targetFrameRate, 1));
}

void RunStage(FrameStage stage) {
  AppState& state = State();
  auto& hooks = state.hooks[static_cast<std::size_t>(stage)];
  ++state.runningStages;
  // The count is fixed before the first hook runs, so hooks added by this stage wait for its next
  // run.
  const std::size_t count = hooks.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (hooks[i].token == 0) {
      continue;
    }
    try {
      hooks[i].run();
    } catch (const std::exception& e) {
      Log::Error(Format("[Application] a frame hook threw: {0}", e.what()));
    } catch (...) {
      Log::Error("[Application] a frame hook threw");
    }
  }
  // Erasing shifts elements, so it waits until the outermost stage has ended. The catch-all above
  // makes sure this count goes down again even when a hook throws.
  if (--state.runningStages == 0 && state.hooksHaveHoles) {
    for (auto& list : state.hooks) {
      std::erase_if(list, [](const Hook& hook) { return hook.token == 0; });
    }
    state.hooksHaveHoles = false;
  }
}

// The frame's step in seconds and the realtime it ends at.
std::pair<double, double> NextStep(AppState& state) {
  if (state.settings.fast) {
    const double step = FixedStep(state.settings);
    return {step, Time::realtimeSinceStartup() + step};
  }
  const SteadyClock::time_point now = SteadyClock::now();
  // The first frame after Configure has no earlier frame to measure from and gets a step of 0.
  const double step = state.hadFrame ? std::chrono::duration<double>(now - state.lastFrameAt).count() : 0.0;
  state.lastFrameAt = now;
  state.hadFrame = true;
  return {step, std::chrono::duration<double>(now - state.startedAt).count()};
}

}  // namespace

void Application::Configure(const ApplicationSettings& settings) {
  AppState& state = State();
  state.settings = settings;
  state.hadFrame = false;
  // A ManualClock already installed is kept with its time, which ResetForTests relies on.
  // Otherwise the new one continues from the current device time.
  if (settings.fast && !dynamic_cast<ManualClock*>(DeviceClock::Current().get())) {
    DeviceClock::Install(std::make_shared<ManualClock>(DeviceClock::Now()));
  }
}

const ApplicationSettings& Application::settings() { return State().settings; }

void Application::SetTargetFrameRate(int framesPerSecond) {
  State().settings.targetFrameRate = std::max(framesPerSecond, 1);
}

Application::HookToken Application::AddFrameHook(FrameStage stage, FrameHook hook) {
  // An empty std::function would throw when called, so it is refused with 0. Real tokens start at
  // 1, because lastToken is incremented before use.
  if (!hook) {
    return 0;
  }
  AppState& state = State();
  const HookToken token = ++state.lastToken;
  state.hooks[static_cast<std::size_t>(stage)].push_back({token, std::move(hook)});
  return token;
}

bool Application::RemoveFrameHook(HookToken token) {
  AppState& state = State();
  for (auto& list : state.hooks) {
    for (auto it = list.begin(); it != list.end(); ++it) {
      // Removed entries carry token 0 until they are swept, so without the second test a caller
      // passing 0 would match a hole.
      if (it->token == token && token != 0) {
        if (state.runningStages > 0) {
          it->token = 0;  // dropped once no stage runs
          state.hooksHaveHoles = true;
        } else {
          list.erase(it);
        }
        return true;
      }
    }
  }
  return false;
}

void Application::StepFrame() {
  // Frame hooks, tween and operation callbacks run outside any component hook: objects they
  // destroy keep their memory until the frame is done with them.
  SceneRuntime::HookScope scope;
  AppState& state = State();
  auto [unscaled, realtime] = NextStep(state);
  // Only the delta is capped, not realtime. If maxDeltaTime were 0.1, a stall of 2 seconds would
  // move the frame by 0.1 while realtime moved by the full 2.
  const double delta = std::min(unscaled, state.settings.maxDeltaTime);
  Time::BeginFrame(delta, realtime);
  if (state.settings.fast) {
    if (auto clock = std::dynamic_pointer_cast<ManualClock>(DeviceClock::Current())) {
      // Advances by the uncapped step, so the device clock keeps pace with realtime.
      clock->Advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(
          std::chrono::duration<double>(unscaled)));
    }
  }
  RunStage(FrameStage::Input);
  AsyncOperation::StepAll();
  SceneRuntime::Update();
  RoutineScheduler::StepAll();
  SceneRuntime::LateUpdate();
  RunStage(FrameStage::Animation);
  RunStage(FrameStage::Layout);
  RunStage(FrameStage::Render);
  RoutineScheduler::StepEndOfFrame();
  SceneRuntime::DestroyPending();
}

void Application::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    StepFrame();
  }
}

void Application::Run(std::int64_t maxFrames, double maxSeconds) {
  const double startedAt = Time::realtimeSinceStartup();
  SteadyClock::time_point next = SteadyClock::now();
  // Quit and the limits are tested before each frame. A quit requested earlier therefore runs no
  // frame, and the last frame may end somewhat past maxSeconds.
  for (std::int64_t frames = 0; !isQuitting(); ++frames) {
    if ((maxFrames > 0 && frames >= maxFrames) ||
        (maxSeconds > 0.0 && Time::realtimeSinceStartup() - startedAt >= maxSeconds)) {
      break;
    }
    StepFrame();
    if (!State().settings.fast) {
      const auto period = std::chrono::duration_cast<SteadyClock::duration>(
          std::chrono::duration<double>(FixedStep(State().settings)));
      // The deadline grows from the previous deadline and not from now, so the time a frame took
      // is part of its period: at 30 frames a second, 10 ms of work leaves about 23 ms of sleep.
      // The rate is read again each time, so SetTargetFrameRate takes effect at once.
      next += period;
      const SteadyClock::time_point now = SteadyClock::now();
      if (next < now) {
        next = now;  // behind: do not race to catch up
      }
      std::this_thread::sleep_until(next);
    }
  }
}

void Application::Quit() { gQuit.store(true); }

bool Application::isQuitting() { return gQuit.load(); }

void Application::SetPaused(bool paused) {
  AppState& state = State();
  if (state.paused == paused) {
    return;
  }
  // Set before anyone is told, so isPaused() already gives the new value inside the callbacks. The
  // early return above means repeated calls with one value announce it once.
  state.paused = paused;
  SceneRuntime::HookScope scope;
  SceneRuntime::BroadcastApplicationPause(paused);
  state.pauseEvent.Invoke(paused);
}

bool Application::isPaused() { return State().paused; }

Event<bool>& Application::OnApplicationPause() { return State().pauseEvent; }

void Application::Shutdown() {
  SceneRuntime::HookScope scope;
  // Scenes go first because their OnDisable and OnDestroy still run code; routines and operations
  // started there are then ended by the two calls below.
  SceneManager::UnloadAll();
  RoutineScheduler::StopAll();
  AsyncOperation::CancelAll();
}

void Application::ResetForTests() {
  Shutdown();
  SceneManager::ResetForTests();
  SceneRuntime::ResetForTests();
  Time::Reset();
  AppState& state = State();
  // Written directly instead of through SetPaused, so no component or subscriber hears of a
  // resume.
  state.paused = false;
  state.pauseEvent.Clear();
  gQuit.store(false);
  // Installed before Configure, which finds a ManualClock in place and leaves its start time
  // alone.
  DeviceClock::Install(std::make_shared<ManualClock>(
      DeviceClock::TimePoint(std::chrono::seconds(kTestClockStartUnixSeconds))));
  ApplicationSettings settings;
  settings.headless = true;
  settings.fast = true;
  Configure(settings);
}

}  // namespace engine
