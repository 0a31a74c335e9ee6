/*
 * Builds a schema with one member of its own and hands it PropInfo's schema for the inherited
 * part.
 */
#include "game/player/StoreGalleryPropItemData.h"

namespace game {

const GsonSchema& StoreGalleryPropItemData::Schema() {
  static const GsonSchema schema("StoreGalleryPropItemData", {GsonMember::Of(ExchangedTimesProperty)},
                                 PropInfo::Schema());
  return schema;
}

}  // namespace game
