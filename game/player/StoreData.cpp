/*
 * Builds one schema on the first call, covering the five flags, the free-box time and the nested
 * gallery record, and returns the same object from then on.
 */
#include "game/player/StoreData.h"

namespace game {

const GsonSchema& StoreData::Schema() {
  static const GsonSchema schema(
      "StoreData", {GsonMember::Of(IsFirstOpenGoldBoxProperty), GsonMember::Of(IsFirstOpenFreeBoxProperty),
                    GsonMember::Of(CanClaimGoldBoxProperty), GsonMember::Of(CanClaimLegendaryBoxProperty),
                    GsonMember::Of(HasGotColaOfferProperty), GsonMember::Of(FreeBoxLastOpenTimeProperty),
                    GsonMember::Of(StoreGalleryDataProperty)});
  return schema;
}

}  // namespace game
