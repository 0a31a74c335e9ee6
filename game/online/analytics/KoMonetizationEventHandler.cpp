#include "game/online/analytics/KoMonetizationEventHandler.h"

#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "game/online/analytics/KoMonetizationIAPReceipt.h"

namespace game::KoEventSystem {

void KoMonetizationEventHandler::TrackLaunchEvent(const std::string& eventName) {
  KoMonetizationEventModel event;
  event.event_name = eventName;
  mAddNewRecord(std::move(event));
}

void KoMonetizationEventHandler::TrackAdEvent(KoMonetizationEventEnum kind, KoEventAdPlatformEnum platform,
                                              const std::string& placementKey, const std::string& placementId,
                                              const std::string& scenario) {
  KoMonetizationEventModel event;
  event.event_name = ToName(kind);
  event.ad_platform = ToName(platform);
  event.placement_key = placementKey;
  event.placement_id = placementId;
  event.place = scenario;
  mAddNewRecord(std::move(event));
}

void KoMonetizationEventHandler::TrackIAPEvent(KoMonetizationEventEnum kind, const std::string& productId,
                                               const std::string& productName, double price,
                                               const std::string& currencyCode, const std::string& receipt) {
  KoMonetizationEventModel event;
  event.event_name = ToName(kind);
  event.price = price;
  event.currency_code = currencyCode;
  event.product_id = productId;
  event.product_name = productName;
  if (!receipt.empty()) {
    event.service = "google";
    if (kind == KoMonetizationEventEnum::iap) {
      KoMonetizationIAPReceipt parsed;
      if (engine::json::FromText(receipt, parsed)) {
        event.receipt = parsed.Payload;
        event.order_number = parsed.TransactionID;
      } else {
        engine::Log::Warning("【KoEvent】:purchase receipt is not readable; sent without it");
      }
    } else {
      event.receipt = receipt;
    }
  }
  mAddNewRecord(std::move(event));
}

}  // namespace game::KoEventSystem
