/*
 * Defines the saved members of a prop, written as kind, id, then amount.
 */
#include "game/player/PropInfo.h"

namespace game {

const GsonSchema& PropInfo::Schema() {
  static const GsonSchema schema(
      "PropInfo", {GsonMember::Of(PropTypeProperty), GsonMember::Of(PropIdProperty), GsonMember::Of(PropAmountProperty)});
  return schema;
}

}  // namespace game
