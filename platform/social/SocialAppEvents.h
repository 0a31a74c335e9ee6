#pragma once

#include <map>
#include <optional>
#include <string>

namespace platform {

// The social SDK's app events and purchase logging.
class SocialAppEvents {
 public:
  virtual ~SocialAppEvents() = default;
  virtual bool IsInitialized() const = 0;
  virtual void LogAppEvent(const std::string& eventName, std::optional<float> valueToSum,
                           const std::map<std::string, std::string>& parameters) = 0;
  virtual void LogPurchase(float amount, const std::string& currency,
                           const std::map<std::string, std::string>& parameters) = 0;

  // The game's SDK: the stand-in.
  static SocialAppEvents& Instance();
};

}  // namespace platform
