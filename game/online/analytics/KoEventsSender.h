#pragma once

#include <functional>
#include <string>

namespace game::KoEventSystem {

// Carries one channel's batch JSON to the endpoint; resultHandler gets true once it arrived.
class KoEventsSender {
 public:
  virtual ~KoEventsSender() = default;
  virtual void SendEventsData(const std::string& json, std::function<void(bool)> resultHandler) = 0;
};

}  // namespace game::KoEventSystem
