/*
 * Supplies the schema for a business card's ID, level and card count, built once on the first
 * call.
 */
#include "game/player/GalleryBusinessData.h"

namespace game {

const GsonSchema& GalleryBusinessData::Schema() {
  static const GsonSchema schema("GalleryBusinessData",
                                 {GsonMember::Of(BusinessIDProperty), GsonMember::Of(BusinessLevelProperty),
                                  GsonMember::Of(NumOfBusinessCardProperty)});
  return schema;
}

}  // namespace game
