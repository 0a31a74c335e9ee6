#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace engine {

class Component;

// One started routine: the outermost coroutine frame (owned), the innermost one that is
// suspended, and what it waits for.
struct RoutineState {
  RoutineState() = default;
  RoutineState(const RoutineState&) = delete;
  RoutineState& operator=(const RoutineState&) = delete;
  // One let go of unfinished (the scheduler's list at exit) frees its frames.
  ~RoutineState() { DestroyFrames(); }

  // Innermost first, one frame at a time, so a deep chain takes no stack.
  void DestroyFrames();

  Routine::Handle root;
  Routine::Handle current;
  Component* owner = nullptr;
  Routine::Wait wait;
  std::int64_t suspendFrame = 0;
  bool resuming = false;        // inside its own step or wait test: a stop then waits until it returns
  bool resumeCurrent = false;   // a nested routine began or ended: the step goes on in current
  bool stopRequested = false;
  bool finished = false;
};

// Steps every started routine once per frame (after OnUpdate) and the end-of-frame waits.
// Component::StartRoutine and StopRoutine are the way in for game code.
class RoutineScheduler {
 public:
  static RoutineHandle Start(Component& owner, Routine routine);
  static void Stop(const RoutineHandle& handle);
  static void StopAllOf(const Component& owner);

  // [Frame passes]
  static void StepAll();
  static void StepEndOfFrame();

  static std::size_t runningCount();
  // Ends every routine and frees its frames (shutdown and the engine's test reset).
  static void StopAll();

 private:
  static void Resume(RoutineState& state);
  static void Finish(RoutineState& state);
  static void Compact();
};

}  // namespace engine
