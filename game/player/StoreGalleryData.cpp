/*
 * Builds the schema of the refresh time and the card list once, on first use.
 */
#include "game/player/StoreGalleryData.h"

namespace game {

const GsonSchema& StoreGalleryData::Schema() {
  static const GsonSchema schema("StoreGalleryData",
                                 {GsonMember::Of(GalleryNextRefreshTimeProperty), GsonMember::Of(PropsInGalleryProperty)});
  return schema;
}

}  // namespace game
