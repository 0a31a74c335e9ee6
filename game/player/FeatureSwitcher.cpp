/*
 * Supplies the schema that lists the feature flags for loading and saving.
 */
#include "game/player/FeatureSwitcher.h"

namespace game {

const GsonSchema& FeatureSwitcher::Schema() {
  // A function-local static, so it is constructed once, on first use, and every caller gets the
  // same object. A flag added to the header needs its entry among these twelve.
  static const GsonSchema schema(
      "FeatureSwitcher",
      {GsonMember::Of(IsBusinessGalleryUnlockedProperty), GsonMember::Of(IsCharacterGalleryUnlockedProperty),
       GsonMember::Of(IsStoreGalleryUnlockedProperty), GsonMember::Of(IsFreeBoxUnlockedProperty),
       GsonMember::Of(IsLegendaryBoxUnlockedProperty), GsonMember::Of(IsGoldBoxUnlockedProperty),
       GsonMember::Of(IsOfferOfColaUnlockedProperty), GsonMember::Of(IsFreeBonusUnlockedProperty),
       GsonMember::Of(IsAutoCollectUnlockedProperty), GsonMember::Of(IsMapTradeUnlockedProperty),
       GsonMember::Of(IsStoreExchangeGalleryUnlockedProperty), GsonMember::Of(IsTimeLimitedEventUnlockedProperty)});
  return schema;
}

}  // namespace game
