#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/routine/RoutineFunction.h"
#include "engine/routine/Waits.h"

namespace engine {

struct RoutineState;

// A C++20 coroutine stepped by the frame loop on the main thread:
//   Routine Blink(Ref<SceneObject> light) {
//     while (true) { light->SetActive(!light->activeSelf()); co_await Seconds{0.5}; }
//   }
// Start one with Component::StartRoutine; its first step runs at once. co_await another
// Routine to run it nested to its end; stopping the outer one stops the nested one too.
// A routine that throws is logged and ends; a nested routine's throw reaches its parent first.
// Parameters follow RoutineParameter (callables come as RoutineFunction); others do not compile.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // What a wait hands the frame loop: the kind and its argument.
  struct Wait {
    enum class Kind : std::uint8_t { NextFrame, ScaledTime, RealTime, Until, While, EndOfFrame, Operation };
    Kind kind = Kind::NextFrame;
    double until = 0.0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
  };

  struct WaitAwaiter {
    Wait wait;
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(Handle routine);
    void await_resume() const noexcept {}
  };

  struct NestedAwaiter {
    explicit NestedAwaiter(Handle nested) : child(nested) {}
    NestedAwaiter(const NestedAwaiter&) = delete;
    NestedAwaiter& operator=(const NestedAwaiter&) = delete;
    ~NestedAwaiter();
    Handle child;  // owned until it is done; a stopped chain is torn down from its innermost frame
    bool await_ready() const noexcept { return !child || child.done(); }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const;
  };

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle routine) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;  // the started routine this frame runs under
    Handle continuation;            // the parent, while nested
    Handle* heldBy = nullptr;       // the parent's hold on this frame, while nested
    std::exception_ptr exception;

    promise_type() = default;
    template <class... Params>
    explicit promise_type(Params&&... /*parameters*/) noexcept {
      (CheckParameter<Params>(), ...);
    }
    template <class P>
    static constexpr void CheckParameter() {
      static_assert(RoutineParameter<P>,
                    "a routine takes callables as RoutineFunction, and no lambda type or aggregate whose members "
                    "need destroying: g++ 12 destroys those twice when built in a co_await (see RoutineFunction.h)");
    }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception();

    WaitAwaiter await_transform(NextFrame wait);
    WaitAwaiter await_transform(Seconds wait);
    WaitAwaiter await_transform(RealSeconds wait);
    WaitAwaiter await_transform(Until wait);
    WaitAwaiter await_transform(While wait);
    WaitAwaiter await_transform(EndOfFrame wait);
    WaitAwaiter await_transform(std::shared_ptr<AsyncOperation> operation);
    template <class T>
      requires(std::derived_from<T, AsyncOperation> && !std::same_as<T, AsyncOperation>)
    WaitAwaiter await_transform(std::shared_ptr<T> operation) {
      return await_transform(std::shared_ptr<AsyncOperation>(std::move(operation)));
    }
    NestedAwaiter await_transform(Routine routine);
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // False for a default or moved-from routine (awaiting one ends at once).
  bool valid() const { return static_cast<bool>(handle_); }
  // Hands the coroutine frame over; the caller destroys it.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace engine
