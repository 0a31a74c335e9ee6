/*
 * Reads the store record of the town in play anew on each call.
 */
#include "game/services/shop/CommonStoreBox.h"

#include "game/services/ServiceContext.h"

namespace game {

std::shared_ptr<StoreData> CommonStoreBox::StoreData() {
  const auto town = ServiceContext::CurrentTown();
  return town ? town->StoreData() : std::make_shared<game::StoreData>();
}

}  // namespace game
