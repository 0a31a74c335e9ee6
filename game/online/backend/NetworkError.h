#pragma once

#include <cstdint>
#include <string>

#include "game/online/backend/ErrorState.h"

namespace game {

// What every failure callback of a backend call receives.
struct NetworkError {
  ErrorState state = ErrorState::Unknown;
  std::int32_t code = 0;  // HTTP status of the reply; 0 without one
  std::string message;

  // "Req State:{0}, Code:{1}, msg:{2}".
  std::string ToString() const;
};

}  // namespace game
