#pragma once

#include <string>

namespace game {

// The identifiers the tracker takes once the sign-in has answered.
class ITrackConfig {
 public:
  virtual ~ITrackConfig() = default;
  virtual void ConfigAdvertiseId(const std::string& advertiseId) = 0;
  virtual void ConfigUserId(const std::string& userId) = 0;
  // The remote video configuration as JSON text.
  virtual void ConfigVideoConfig(const std::string& videoConfigJson) = 0;
};

}  // namespace game
