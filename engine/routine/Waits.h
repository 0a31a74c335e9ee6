#pragma once

#include <functional>

namespace engine {

// What a Routine can co_await besides an AsyncOperation and another Routine. Every wait is
// tested once per frame, after OnUpdate, starting with the frame after the one it began in.

// Resumes in the next frame.
struct NextFrame {};
// Resumes once that much scaled time (Time::time) has passed.
struct Seconds {
  double seconds = 0.0;
};
// Resumes once that much unscaled time has passed; time scale and pauses do not stretch it.
struct RealSeconds {
  double seconds = 0.0;
};
// Resumes in the first frame the predicate is true.
struct Until {
  std::function<bool()> predicate;
};
// Resumes in the first frame the predicate is false.
struct While {
  std::function<bool()> predicate;
};
// Resumes at the end of this frame, after rendering and before the deferred destroys.
struct EndOfFrame {};

}  // namespace engine
