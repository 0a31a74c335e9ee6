/*
 * Writes analytics calls as single lines of text in a journal. It also defines the interface's own
 * Instance, which is what binds callers that know just AnalyticsSdk to this class.
 */
#include "platform/analytics/AnalyticsStandIn.h"

#include "engine/core/StringFormat.h"

namespace platform {

AnalyticsSdk& AnalyticsSdk::Instance() { return AnalyticsStandIn::Instance(); }

AnalyticsStandIn& AnalyticsStandIn::Instance() {
  // Built on first use, and C++ makes that first construction thread-safe.
  static AnalyticsStandIn instance;
  return instance;
}

void AnalyticsStandIn::Start(const std::string& appKey, const std::string& channel, bool logEnabled) {
  // The log tells whether a key was given but not its value: an empty key gives "(none)", any
  // other "(set)".
  journal_.Write(engine::Format("Start appKey={0} channel={1} log={2}", appKey.empty() ? "(none)" : "(set)",
                                channel, logEnabled));
}

void AnalyticsStandIn::Event(const std::string& eventName, const std::map<std::string, std::string>& attributes) {
  journal_.Write("Event " + eventName + " " + StandInJournal::MapText(attributes));
}

void AnalyticsStandIn::StartLevel(const std::string& level) { journal_.Write("StartLevel " + level); }

void AnalyticsStandIn::FinishLevel(const std::string& level) { journal_.Write("FinishLevel " + level); }

void AnalyticsStandIn::Pay(double cash, int source, const std::string& item, int amount, double price) {
  journal_.Write(engine::Format("Pay cash={0} source={1} item={2} amount={3} price={4}", cash, source, item, amount,
                                price));
}

}  // namespace platform
