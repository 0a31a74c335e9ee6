#pragma once

#include <map>
#include <string>

namespace platform {

// The analytics service: events with attributes, level start and finish, payments.
class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;
  virtual void Start(const std::string& appKey, const std::string& channel, bool logEnabled) = 0;
  virtual void Event(const std::string& eventName, const std::map<std::string, std::string>& attributes) = 0;
  virtual void StartLevel(const std::string& level) = 0;
  virtual void FinishLevel(const std::string& level) = 0;
  // source 1 is the app store.
  virtual void Pay(double cash, int source, const std::string& item, int amount, double price) = 0;

  // The game's SDK: the stand-in.
  static AnalyticsSdk& Instance();
};

}  // namespace platform
