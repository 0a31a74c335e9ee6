/*
 * Builds the schema of the deal's four members on the first call and returns that same object on
 * later calls.
 */
#include "game/player/SpecialDealData.h"

namespace game {

const GsonSchema& SpecialDealData::Schema() {
  static const GsonSchema schema("SpecialDealData",
                                 {GsonMember::Of(SpecialDealIDProperty), GsonMember::Of(HasClaimedProperty),
                                  GsonMember::Of(HasPurchasedProperty), GsonMember::Of(ExpiredDateTimeProperty)});
  return schema;
}

}  // namespace game
