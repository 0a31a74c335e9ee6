/*
 * Runs the started routines from a list shared through State(). Start puts a routine on it and
 * runs its first step; StepAll then tests the suspended waits and Resume runs the routines that
 * are due, while StepEndOfFrame does so for end-of-frame waits. A routine that ends goes through
 * Finish, which frees its coroutine frames but leaves the entry on the list. Compact drops such
 * entries after the outermost pass.
 */
#include "engine/routine/RoutineScheduler.h"

#include <exception>
#include <vector>

#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {
namespace {

struct SchedulerState {
  std::vector<std::shared_ptr<RoutineState>> routines;  // in start order
  int passDepth = 0;  // finished routines are dropped from the list only outside a pass
  bool hasFinished = false;
};

SchedulerState& State() {
  static SchedulerState state;
  return state;
}

// A predicate that throws ends its routine like a throw inside it.
bool Test(RoutineState& state, bool& failed) {
  Routine::Wait& wait = state.wait;
  try {
    switch (wait.kind) {
      case Routine::Wait::Kind::NextFrame:
        return true;
      case Routine::Wait::Kind::ScaledTime:
        return Time::time() >= wait.until;
      case Routine::Wait::Kind::RealTime:
        return Time::unscaledTime() >= wait.until;
      case Routine::Wait::Kind::Until:
        return !wait.predicate || wait.predicate();
      case Routine::Wait::Kind::While:
        return !wait.predicate || !wait.predicate();
      case Routine::Wait::Kind::Operation:
        return wait.operation == nullptr || wait.operation->isDone();
      case Routine::Wait::Kind::EndOfFrame:
        return false;
    }
  } catch (const std::exception& e) {
    Log::Error(Format("[Routine] a wait on \"{0}\" threw and its routine ended: {1}",
                      state.owner->sceneObject().name(), e.what()));
    failed = true;
  } catch (...) {
    Log::Error(Format("[Routine] a wait on \"{0}\" threw and its routine ended", state.owner->sceneObject().name()));
    failed = true;
  }
  return false;
}

}  // namespace

void RoutineState::DestroyFrames() {
  // The walk starts at the innermost frame and goes outward through continuation. Both handles are
  // cleared first, so a second call, as from the destructor after Finish, finds nothing to free.
  Routine::Handle frame = current ? current : root;
  root = {};
  current = {};
  while (frame) {
    Routine::promise_type& promise = frame.promise();
    // Read before destroy(), since the promise lives inside the frame.
    const Routine::Handle parent = promise.continuation;
    if (promise.heldBy != nullptr) {
      *promise.heldBy = {};  // the parent's awaiter no longer owns it
    }
    frame.destroy();
    frame = parent;
  }
}

bool RoutineHandle::isRunning() const {
  auto state = state_.lock();
  return state && !state->finished && !state->stopRequested;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine.valid()) {
    return {};
  }
  if (!owner.isActive()) {
    Log::Warning(Format("[Routine] \"{0}\" is inactive: the routine was not started", owner.sceneObject().name()));
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  state->root = routine.Release();
  state->current = state->root;
  state->owner = &owner;
  // Must be set before the first resume: the awaiters reach the RoutineState through the promise.
  state->root.promise().state = state.get();
  State().routines.push_back(state);
  RoutineHandle handle(state);
  Resume(*state);
  return handle;
}

void RoutineScheduler::Resume(RoutineState& state) {
  // Objects the step destroys keep their memory until it returns.
  SceneRuntime::HookScope scope;
  state.resuming = true;
  // When an outer routine awaits an inner one, the await makes the inner one current and sets
  // resumeCurrent, so the loop resumes it; the inner one's end does the same for the outer. An
  // ordinary wait leaves the flag false and ends the loop.
  do {
    state.resumeCurrent = false;
    state.current.resume();
  } while (state.resumeCurrent);
  state.resuming = false;
  if (state.finished || state.stopRequested) {
    Finish(state);
  }
}

void RoutineScheduler::Finish(RoutineState& state) {
  // Set before the frames go, since destructors of their locals can run code that calls Stop
  // again, which then returns early.
  state.finished = true;
  state.wait = {};
  State().hasFinished = true;
  state.DestroyFrames();
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  auto state = handle.state_.lock();
  if (!state || state->finished) {
    return;
  }
  if (state->resuming) {
    state->stopRequested = true;  // it ends when it next suspends
  } else {
    Finish(*state);
  }
}

void RoutineScheduler::StopAllOf(const Component& owner) {
  SchedulerState& scheduler = State();
  // Indexes rather than iterators: freeing frames can run code that starts routines, and the list
  // may then reallocate.
  for (std::size_t i = 0; i < scheduler.routines.size(); ++i) {
    if (scheduler.routines[i]->owner == &owner) {
      Stop(RoutineHandle(scheduler.routines[i]));
    }
  }
}

void RoutineScheduler::StepAll() {
  SchedulerState& scheduler = State();
  const std::int64_t frame = Time::frameCount();
  ++scheduler.passDepth;
  // Routines started during the pass began this frame, so none of their waits is due yet.
  for (std::size_t i = 0; i < scheduler.routines.size(); ++i) {
    RoutineState& state = *scheduler.routines[i];
    // A wait begun in frame 10 is first tested in frame 11, so even Seconds{0} lasts until the
    // next frame.
    if (state.finished || state.resuming || state.suspendFrame >= frame ||
        state.wait.kind == Routine::Wait::Kind::EndOfFrame) {
      continue;
    }
    bool failed = false;
    bool due = false;
    {
      // A predicate may destroy its own object: the stop waits until the test returns.
      SceneRuntime::HookScope scope;
      // Stop called from the predicate then only sets stopRequested, so the std::function is not
      // destroyed while it runs.
      state.resuming = true;
      due = Test(state, failed);
      state.resuming = false;
    }
    // Comes before the due case: a predicate may stop its own routine and still return true.
    if (failed || state.stopRequested) {
      Finish(state);
    } else if (due) {
      Resume(state);
    }
  }
  --scheduler.passDepth;
  Compact();
}

void RoutineScheduler::StepEndOfFrame() {
  SchedulerState& scheduler = State();
  ++scheduler.passDepth;
  // A routine that waits for the end of the frame again from here waits for the next one.
  const std::size_t count = scheduler.routines.size();
  // Routines started in this pass lie beyond count; their end-of-frame waits come up in the next
  // one.
  for (std::size_t i = 0; i < count; ++i) {
    RoutineState& state = *scheduler.routines[i];
    if (!state.finished && !state.resuming && state.wait.kind == Routine::Wait::Kind::EndOfFrame) {
      state.wait.kind = Routine::Wait::Kind::NextFrame;
      Resume(state);
    }
  }
  --scheduler.passDepth;
  Compact();
}

void RoutineScheduler::Compact() {
  SchedulerState& scheduler = State();
  if (!scheduler.hasFinished || scheduler.passDepth > 0) {
    return;
  }
  std::erase_if(scheduler.routines, [](const auto& state) { return state->finished; });
  scheduler.hasFinished = false;
}

std::size_t RoutineScheduler::runningCount() {
  std::size_t running = 0;
  for (const auto& state : State().routines) {
    running += state->finished ? 0 : 1;
  }
  return running;
}

void RoutineScheduler::StopAll() {
  SchedulerState& scheduler = State();
  // The size is read again each turn, so routines started by destructors on the way are ended too.
  for (std::size_t i = 0; i < scheduler.routines.size(); ++i) {
    Finish(*scheduler.routines[i]);
  }
  scheduler.passDepth = 0;
  Compact();
}

}  // namespace engine
