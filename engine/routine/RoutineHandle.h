#pragma once

#include <memory>

namespace engine {

struct RoutineState;

// Names a started routine; it never keeps the routine running. A default handle names none.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

  // False once the routine ended or was stopped, and for a default handle.
  bool isRunning() const;

 private:
  friend class RoutineScheduler;

  std::weak_ptr<RoutineState> state_;
};

}  // namespace engine
