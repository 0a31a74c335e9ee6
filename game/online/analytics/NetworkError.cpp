#include "game/online/analytics/NetworkError.h"

#include "engine/core/StringFormat.h"

namespace game::KoEventSystem {

std::string_view NetworkError::StateName(ErrorState state) {
  switch (state) {
    case ErrorState::Error:
      return "Error";
    case ErrorState::Aborted:
      return "Aborted";
    case ErrorState::ConnectionTimedOut:
      return "ConnectionTimedOut";
    case ErrorState::TimedOut:
      return "TimedOut";
    default:
      return "Unknown";
  }
}

std::string NetworkError::ToString() const {
  return engine::Format("Req State:{0}, Code:{1}, msg:{2}", StateName(state), code, message);
}

}  // namespace game::KoEventSystem
