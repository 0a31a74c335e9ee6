/*
 * Turns each app event and purchase into one journal line and sends nothing on. Calls through
 * SocialAppEvents land on a single shared object.
 */
#include "platform/social/SocialAppEventsStandIn.h"

#include "engine/core/StringFormat.h"

namespace platform {

SocialAppEvents& SocialAppEvents::Instance() { return SocialAppEventsStandIn::Instance(); }

SocialAppEventsStandIn& SocialAppEventsStandIn::Instance() {
  static SocialAppEventsStandIn instance;
  return instance;
}

void SocialAppEventsStandIn::LogAppEvent(const std::string& eventName, std::optional<float> valueToSum,
                                         const std::map<std::string, std::string>& parameters) {
  // A missing value is written as "none", which keeps it apart from a real 0. The initialised flag
  // is not consulted, so events are recorded either way.
  journal_.Write(engine::Format("AppEvent {0} value={1} {2}", eventName,
                                valueToSum ? engine::ToText(*valueToSum) : std::string("none"),
                                StandInJournal::MapText(parameters)));
}

void SocialAppEventsStandIn::LogPurchase(float amount, const std::string& currency,
                                         const std::map<std::string, std::string>& parameters) {
  journal_.Write(engine::Format("Purchase {0} {1} {2}", amount, currency, StandInJournal::MapText(parameters)));
}

}  // namespace platform
