#pragma once

#include <memory>
#include <string>

#include "game/core/config/StoreGalleryItemConfig.h"
#include "game/player/StoreGalleryPropItemData.h"

namespace game {

// One card offered in the exchange gallery: its saved offer record (shared with the gallery's
// saved list) and its price, which rises with each exchange.
class StoreGalleryCardInfo {
 public:
  StoreGalleryCardInfo(std::shared_ptr<game::StoreGalleryPropItemData> record, game::StoreGalleryItemConfig price)
      : _storeGalleryPropItemData(std::move(record)), _storeGalleryItemConfig(price) {}

  const std::shared_ptr<game::StoreGalleryPropItemData>& StoreGalleryPropItemData() const {
    return _storeGalleryPropItemData;
  }
  const game::StoreGalleryItemConfig& StoreGalleryItemConfig() const { return _storeGalleryItemConfig; }
  int CurrentExchangeWithColaAmount() const;
  int NextExchangeWithColaAmount() const {
    return CurrentExchangeWithColaAmount() + _storeGalleryItemConfig.DeltaExchangeWithColaAmount;
  }
  // Replaces both parts; the object stays the one the views hold.
  void ResetCardInfo(std::shared_ptr<game::StoreGalleryPropItemData> record, game::StoreGalleryItemConfig price);
  std::string ToString() const;

 private:
  std::shared_ptr<game::StoreGalleryPropItemData> _storeGalleryPropItemData;
  game::StoreGalleryItemConfig _storeGalleryItemConfig;
};

}  // namespace game
