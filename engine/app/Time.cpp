/*
 * Holds one process-wide set of frame times, which BeginFrame advances and the getters read
 * without a lock.
 */
#include "engine/app/Time.h"

#include <algorithm>

namespace engine {
namespace {

struct TimeState {
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  std::int64_t frameCount = 0;
  double time = 0.0;
  double unscaledTime = 0.0;
  double realtime = 0.0;
};

TimeState& State() {
  static TimeState state;
  return state;
}

}  // namespace

float Time::deltaTime() { return State().deltaTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::timeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = std::max(scale, 0.0f); }
std::int64_t Time::frameCount() { return State().frameCount; }
double Time::time() { return State().time; }
double Time::unscaledTime() { return State().unscaledTime; }
double Time::realtimeSinceStartup() { return State().realtime; }

void Time::BeginFrame(double unscaledDelta, double realtime) {
  TimeState& state = State();
  // The scale is read once here, so SetTimeScale called during a frame changes deltaTime from the
  // next frame on. A delta of 0.1 at scale 0.5 adds 0.05 to time and 0.1 to unscaledTime.
  const double scaled = unscaledDelta * state.timeScale;
  state.unscaledDeltaTime = static_cast<float>(unscaledDelta);
  state.deltaTime = static_cast<float>(scaled);
  state.unscaledTime += unscaledDelta;
  state.time += scaled;
  state.realtime = realtime;
  ++state.frameCount;
}

// Also puts the time scale back to 1.
void Time::Reset() { State() = TimeState{}; }

}  // namespace engine
