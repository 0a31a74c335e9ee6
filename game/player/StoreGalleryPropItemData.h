#pragma once

#include <cstdint>

#include "game/player/PropInfo.h"

namespace game {

// One card offered in the exchange gallery.
class StoreGalleryPropItemData : public PropInfo {
 public:
  GSON_VALUE(std::int32_t, ExchangedTimes, 0)

  static const GsonSchema& Schema();
};

}  // namespace game
