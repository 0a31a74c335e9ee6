/*
 * Turns a failed call's state, code and message into one line of text; a time-out without a reply
 * gives "Req State:TimedOut, Code:0, msg:Processing the request Timed Out!".
 */
#include "game/online/backend/NetworkError.h"

#include "engine/core/StringFormat.h"

namespace game {

const char* ErrorStateName(ErrorState state) {
  switch (state) {
    case ErrorState::Unknown: return "Unknown";
    case ErrorState::Error: return "Error";
    case ErrorState::Aborted: return "Aborted";
    case ErrorState::ConnectionTimedOut: return "ConnectionTimedOut";
    case ErrorState::TimedOut: return "TimedOut";
  }
  // Reached only by a value outside the listed enumerators, so the caller never gets null.
  return "Unknown";
}

std::string NetworkError::ToString() const {
  return engine::Format("Req State:{0}, Code:{1}, msg:{2}", ErrorStateName(state), code, message);
}

}  // namespace game
