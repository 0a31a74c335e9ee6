/*
 * Builds the schema of the trade's state, next time and two props once, on the first call.
 */
#include "game/player/TradeData.h"

namespace game {

const GsonSchema& TradeData::Schema() {
  static const GsonSchema schema(
      "TradeData", {GsonMember::Of(TradeStateProperty), GsonMember::Of(NextTradeAvaiableTimeProperty),
                    GsonMember::Of(HoldOnTradeForItemProperty), GsonMember::Of(HoldOnTradeWithItemProperty)});
  return schema;
}

}  // namespace game
