/*
 * Renders a purchase as one line of text; a receipt shows as "***" and an empty one as nothing, so
 * its presence is visible but not its content.
 */
#include "engine/core/StringFormat.h"
#include "game/online/backend/ShopPurchaseAPI.h"

namespace game {

std::string LumoIAPProductInfo::ToString() const {
  return engine::Format("sku:{0},productId:{1},transactionId:{2},price:{3},receipt:{4}", sku, productId, transactionId,
                        price, base64Receipt.empty() ? "" : "***");
}

}  // namespace game
