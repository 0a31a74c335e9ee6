#pragma once

#include <string>

#include "game/online/analytics/KoEventAdPlatformEnum.h"
#include "game/online/analytics/KoEventHandler.h"
#include "game/online/analytics/KoMonetizationEventEnum.h"
#include "game/online/analytics/KoMonetizationEventModel.h"

namespace game::KoEventSystem {

// Launches, ad impressions and clicks, purchases.
class KoMonetizationEventHandler : public KoEventHandler<KoMonetizationEventModel> {
 public:
  static constexpr int DefaultTriggerCount = 1;

  KoMonetizationEventHandler(KoEventTracker& tracker, std::shared_ptr<KoEventsSender> sender)
      : KoEventHandler(tracker, std::move(sender), DefaultTriggerCount) {}

  // "launch" or "first_launch": base fields only.
  void TrackLaunchEvent(const std::string& eventName);
  void TrackAdEvent(KoMonetizationEventEnum kind, KoEventAdPlatformEnum platform, const std::string& placementKey,
                    const std::string& placementId, const std::string& scenario);
  void TrackIAPEvent(KoMonetizationEventEnum kind, const std::string& productId, const std::string& productName,
                     double price, const std::string& currencyCode, const std::string& receipt);
};

}  // namespace game::KoEventSystem
