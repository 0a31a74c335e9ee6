#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game::KoEventSystem {

// Why a post to the analytics endpoint failed; distinct from the backend client's error.
struct NetworkError {
  enum class ErrorState { Unknown = 0, Error, Aborted, ConnectionTimedOut, TimedOut };

  ErrorState state = ErrorState::Unknown;
  std::int32_t code = 0;  // the HTTP status, 0 without a reply
  std::string message;

  static std::string_view StateName(ErrorState state);
  // "Req State:{0}, Code:{1}, msg:{2}"
  std::string ToString() const;
};

}  // namespace game::KoEventSystem
