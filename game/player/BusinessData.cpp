/*
 * Supplies the schema that ties the fields of one business record to their saved form.
 */
#include "game/player/BusinessData.h"

namespace game {

const GsonSchema& BusinessData::Schema() {
  // Built on the first call and shared afterwards; keep its seven entries in step with the header.
  static const GsonSchema schema("BusinessData",
                                 {GsonMember::Of(BusinessIDProperty), GsonMember::Of(CustomerCountProperty),
                                  GsonMember::Of(IsBuiltProperty), GsonMember::Of(HasAutoCollectProperty),
                                  GsonMember::Of(IsCashWaitingProperty), GsonMember::Of(NumOfCollectProperty),
                                  GsonMember::Of(ProductionStartingTimeProperty)});
  return schema;
}

}  // namespace game
