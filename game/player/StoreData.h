/*
 * Declares the store members with their defaults: both first-open flags start true and the other
 * flags false. The free-box time starts at the earliest date and has a key that differs from its
 * member name.
 */
#pragma once

#include "game/player/GsonSchema.h"
#include "game/player/StoreGalleryData.h"

namespace game {

// The store's flags and its exchange gallery.
class StoreData : public GsonObject {
 public:
  GSON_VALUE(bool, IsFirstOpenGoldBox, true)
  GSON_VALUE(bool, IsFirstOpenFreeBox, true)
  GSON_VALUE(bool, CanClaimGoldBox, false)
  GSON_VALUE(bool, CanClaimLegendaryBox, false)
  GSON_VALUE(bool, HasGotColaOffer, false)
  GSON_VALUE_KEYED(DateTime, FreeBoxLastOpenTime, DateTime::MinValue(), "StoreFreeBoxLastOpenTime")
  GSON_RECORD(::game::StoreGalleryData, StoreGalleryData)

  static const GsonSchema& Schema();
};

}  // namespace game
