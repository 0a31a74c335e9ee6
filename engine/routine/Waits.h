#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/routine/RoutineFunction.h"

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

// A wait on a predicate: a named one, or one written in place with plain captures (see
// HeldCallable). Built by a constructor rather than as an aggregate, for the same g++ 12 fault.
class PredicateWait {
 public:
  template <class F>
    requires(HeldCallable<F&&> && std::is_invocable_r_v<bool, std::remove_cvref_t<F>&>)
  explicit PredicateWait(F&& test) : predicate(std::forward<F>(test)) {}

  std::function<bool()> predicate;
};

// Resumes in the first frame the predicate is true.
struct Until : PredicateWait {
  using PredicateWait::PredicateWait;
};
// Resumes in the first frame the predicate is false.
struct While : PredicateWait {
  using PredicateWait::PredicateWait;
};
// Resumes at the end of this frame, after rendering and before the deferred destroys.
struct EndOfFrame {};

}  // namespace engine
