/*
 * Declares the analytics implementation whose overrides share one journal, which callers can also
 * read back.
 */
#pragma once

#include "platform/StandInJournal.h"
#include "platform/analytics/AnalyticsSdk.h"

namespace platform {

// Records every call to "analytics_log.txt" in the data folder.
class AnalyticsStandIn : public AnalyticsSdk {
 public:
  // Hides the base's Instance to return the concrete type, so code that needs Journal() gets it
  // without a cast. Both return the same object.
  static AnalyticsStandIn& Instance();

  void Start(const std::string& appKey, const std::string& channel, bool logEnabled) override;
  void Event(const std::string& eventName, const std::map<std::string, std::string>& attributes) override;
  void StartLevel(const std::string& level) override;
  void FinishLevel(const std::string& level) override;
  void Pay(double cash, int source, const std::string& item, int amount, double price) override;

  StandInJournal& Journal() { return journal_; }

 private:
  StandInJournal journal_{"analytics_log.txt"};
};

}  // namespace platform
