#pragma once

#include <cstdint>

namespace game {

// Kind of a failed backend call.
enum class ErrorState : std::int32_t {
  Unknown = 0,
  Error = 1,
  Aborted = 2,
  ConnectionTimedOut = 3,
  TimedOut = 4,
};

const char* ErrorStateName(ErrorState state);

}  // namespace game
