#include "engine/routine/Routine.h"

#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) {
      handle_.destroy();
    }
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) {
    handle_.destroy();
  }
}

void Routine::WaitAwaiter::await_suspend(Handle routine) {
  RoutineState* state = routine.promise().state;
  state->current = routine;
  state->wait = std::move(wait);
  state->suspendFrame = Time::frameCount();
}

Routine::NestedAwaiter::~NestedAwaiter() {
  // The parent's frame owns the nested one once it is done; a stop tears the chain down from
  // the innermost frame and lets go of it here first (RoutineState::DestroyFrames).
  if (child) {
    child.destroy();
  }
}

void Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
  promise_type& promise = child.promise();
  promise.state = parent.promise().state;
  promise.continuation = parent;
  promise.heldBy = &child;
  // The scheduler runs the nested routine's first step at once, from its own loop: however deep
  // a chain of nested routines goes, it takes no stack per level.
  promise.state->current = child;
  promise.state->resumeCurrent = true;
}

void Routine::NestedAwaiter::await_resume() const {
  if (child && child.promise().exception) {
    std::rethrow_exception(child.promise().exception);
  }
}

void Routine::FinalAwaiter::await_suspend(Handle routine) noexcept {
  promise_type& promise = routine.promise();
  if (promise.continuation) {
    promise.state->current = promise.continuation;  // the parent goes on in this step
    promise.state->resumeCurrent = true;
    return;
  }
  promise.state->finished = true;
}

void Routine::promise_type::unhandled_exception() {
  exception = std::current_exception();
  if (continuation || state == nullptr) {
    return;  // the parent sees it when it resumes
  }
  const std::string& owner = state->owner != nullptr ? state->owner->sceneObject().name() : std::string();
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    Log::Error(Format("[Routine] a routine on \"{0}\" threw and ended: {1}", owner, e.what()));
  } catch (...) {
    Log::Error(Format("[Routine] a routine on \"{0}\" threw and ended", owner));
  }
}

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) { return {}; }

Routine::WaitAwaiter Routine::promise_type::await_transform(Seconds wait) {
  return {{Wait::Kind::ScaledTime, Time::time() + wait.seconds, {}, {}}};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(RealSeconds wait) {
  return {{Wait::Kind::RealTime, Time::unscaledTime() + wait.seconds, {}, {}}};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(Until wait) {
  return {{Wait::Kind::Until, 0.0, std::move(wait.predicate), {}}};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(While wait) {
  return {{Wait::Kind::While, 0.0, std::move(wait.predicate), {}}};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) {
  return {{Wait::Kind::EndOfFrame, 0.0, {}, {}}};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> operation) {
  // No operation (a load that could not start) is nothing to wait for.
  const bool nothing = operation == nullptr;
  return {{Wait::Kind::Operation, 0.0, {}, std::move(operation)}, nothing};
}

Routine::NestedAwaiter Routine::promise_type::await_transform(Routine routine) {
  return NestedAwaiter(routine.Release());
}

}  // namespace engine
