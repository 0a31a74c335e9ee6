#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

// g++ 12 destroys twice what a lambda captures, or what a braced aggregate holds, when the
// lambda or aggregate is a temporary of an expression that contains co_await: each member is
// built as a temporary of its own, copied bit by bit into place, and both are destroyed. So a
// callable whose captures need destroying (a string, a Ref, a shared_ptr) reaches a routine or
// a wait only by name:
//   auto ready = [self] { return self && self->ready(); };
//   co_await Until{ready};
//   co_await WaitForReady(ready);  // Routine WaitForReady(RoutineFunction<bool()> ready)
// Callables with plain captures ([this], [&], pointers, numbers) can be written in place.
template <class F>
concept HeldCallable = std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;

template <class Signature>
class RoutineFunction;

// A callable a routine takes as an argument: copied from a named callable, or built in place
// from one with plain captures (see HeldCallable).
template <class R, class... Args>
class RoutineFunction<R(Args...)> {
 public:
  RoutineFunction() = default;
  template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, RoutineFunction> && HeldCallable<F&&> &&
             std::is_invocable_r_v<R, std::remove_cvref_t<F>&, Args...>)
  RoutineFunction(F&& function) : function_(std::forward<F>(function)) {}  // NOLINT: converts like std::function

  explicit operator bool() const { return static_cast<bool>(function_); }
  R operator()(Args... args) const { return function_(std::forward<Args>(args)...); }

 private:
  std::function<R(Args...)> function_;
};

namespace routine_detail {

template <class T>
inline constexpr bool kIsRoutineFunction = false;
template <class Signature>
inline constexpr bool kIsRoutineFunction<RoutineFunction<Signature>> = true;

// Stands for a lambda with a capture that needs destroying, callable with anything.
struct AnyResult {
  template <class T>
  operator T() const;  // NOLINT: never defined, only asked about
};
struct CapturingCallable {
  std::string captured;
  template <class... Args>
  AnyResult operator()(Args&&...) const;
};

}  // namespace routine_detail

// What a routine may take as a parameter: nothing a caller could build in its co_await as a
// capturing lambda or a braced aggregate that needs destroying, the fault above. Callables are
// taken as RoutineFunction; std::function, a lambda type, and aggregates holding strings,
// handles or containers are refused at compile time.
template <class P>
concept RoutineParameter =
    routine_detail::kIsRoutineFunction<std::remove_cvref_t<P>> ||
    (!std::is_constructible_v<std::remove_cvref_t<P>, routine_detail::CapturingCallable> &&
     (std::is_trivially_destructible_v<std::remove_cvref_t<P>> ||
      (!std::is_aggregate_v<std::remove_cvref_t<P>> && !requires { &std::remove_cvref_t<P>::operator(); })));

}  // namespace engine
