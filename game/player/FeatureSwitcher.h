/*
 * Keeps one saved yes-or-no flag per feature that can be unlocked, with a shared schema describing
 * them all.
 */
#pragma once

#include "game/player/GsonSchema.h"

namespace game {

// Features unlocked so far.
class FeatureSwitcher : public GsonObject {
 public:
  // Each flag defaults to false, so a feature whose key is absent from the bag counts as still
  // locked.
  GSON_VALUE(bool, IsBusinessGalleryUnlocked, false)
  GSON_VALUE(bool, IsCharacterGalleryUnlocked, false)
  GSON_VALUE(bool, IsStoreGalleryUnlocked, false)
  GSON_VALUE(bool, IsFreeBoxUnlocked, false)
  GSON_VALUE(bool, IsLegendaryBoxUnlocked, false)
  GSON_VALUE(bool, IsGoldBoxUnlocked, false)
  GSON_VALUE(bool, IsOfferOfColaUnlocked, false)
  GSON_VALUE(bool, IsFreeBonusUnlocked, false)
  GSON_VALUE(bool, IsAutoCollectUnlocked, false)
  GSON_VALUE(bool, IsMapTradeUnlocked, false)
  GSON_VALUE(bool, IsStoreExchangeGalleryUnlocked, false)
  GSON_VALUE(bool, IsTimeLimitedEventUnlocked, false)

  static const GsonSchema& Schema();
};

}  // namespace game
