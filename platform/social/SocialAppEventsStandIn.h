#pragma once

#include "platform/StandInJournal.h"
#include "platform/social/SocialAppEvents.h"

namespace platform {

// Records every app event and purchase to "social_app_events_log.txt" in the data folder.
// Initialised unless a test says otherwise.
class SocialAppEventsStandIn : public SocialAppEvents {
 public:
  static SocialAppEventsStandIn& Instance();

  bool IsInitialized() const override { return initialized_; }
  void LogAppEvent(const std::string& eventName, std::optional<float> valueToSum,
                   const std::map<std::string, std::string>& parameters) override;
  void LogPurchase(float amount, const std::string& currency,
                   const std::map<std::string, std::string>& parameters) override;

  void SetInitialized(bool initialized) { initialized_ = initialized; }
  StandInJournal& Journal() { return journal_; }

 private:
  StandInJournal journal_{"social_app_events_log.txt"};
  bool initialized_ = true;
};

}  // namespace platform
