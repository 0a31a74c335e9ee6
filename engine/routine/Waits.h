#pragma once

#include <functional>
#include <type_traits>
#include <utility>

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

// g++ 12 destroys the captures of a lambda written inside a co_await expression twice, so a
// predicate whose captures need destroying (a Ref, a string, a shared_ptr) is taken only by name:
//   auto ready = [self] { return self && self->ready(); };
//   co_await Until{ready};
// Predicates with plain captures ([this], [&], pointers, numbers) can be written in place.
template <class F>
concept HoldablePredicate = std::is_invocable_r_v<bool, std::remove_cvref_t<F>&> &&
                            (std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>);

// A wait on a predicate. Built by a constructor rather than as an aggregate: g++ 12 also destroys a
// braced aggregate holding a std::function twice when it is the operand of co_await.
class PredicateWait {
 public:
  template <class F>
    requires HoldablePredicate<F&&>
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
