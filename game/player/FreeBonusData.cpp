/*
 * Supplies the schema for the two free bonus fields, built once on first call.
 */
#include "game/player/FreeBonusData.h"

namespace game {

const GsonSchema& FreeBonusData::Schema() {
  static const GsonSchema schema("FreeBonusData",
                                 {GsonMember::Of(LastObtainTimeProperty), GsonMember::Of(ObtainTimesOfDayProperty)});
  return schema;
}

}  // namespace game
