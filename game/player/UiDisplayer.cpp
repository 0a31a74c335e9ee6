/*
 * Builds one schema for the two nested display records on the first call and reuses it.
 */
#include "game/player/UiDisplayer.h"

namespace game {

const GsonSchema& UiDisplayer::Schema() {
  static const GsonSchema schema("UiDisplayer",
                                 {GsonMember::Of(GuideDisplayerDataProperty), GsonMember::Of(NewGoalDisplayerDataProperty)});
  return schema;
}

}  // namespace game
