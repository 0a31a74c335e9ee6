/*
 * Works out a gallery card's current price from its shared record and its price settings, and lets
 * both be swapped in place.
 */
#include "game/services/shop/StoreGalleryCardInfo.h"

#include "engine/core/StringFormat.h"

namespace game {

// The price grows in a straight line: with a base of 50 and a rise of 5, two past exchanges give
// 50 + 2 * 5 = 60.
int StoreGalleryCardInfo::CurrentExchangeWithColaAmount() const {
  return _storeGalleryItemConfig.ExchangeWithColaAmount +
         _storeGalleryPropItemData->ExchangedTimes() * _storeGalleryItemConfig.DeltaExchangeWithColaAmount;
}

void StoreGalleryCardInfo::ResetCardInfo(std::shared_ptr<game::StoreGalleryPropItemData> record,
                                         game::StoreGalleryItemConfig price) {
  _storeGalleryPropItemData = std::move(record);
  _storeGalleryItemConfig = price;
}

std::string StoreGalleryCardInfo::ToString() const {
  return engine::Format("Prop id {0},Prop type{1} ExchangedTimes{2}", _storeGalleryPropItemData->PropId(),
                        static_cast<int>(_storeGalleryPropItemData->PropType()),
                        _storeGalleryPropItemData->ExchangedTimes());
}

}  // namespace game
