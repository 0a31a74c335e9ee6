/*
 * Answers and records finished guide ids by linear search over the list held in the bag; pushing
 * to that shared list changes the record itself.
 */
#include "game/player/GuideDisplayerData.h"

#include <algorithm>

#include "game/player/DataStore.h"

namespace game {

bool GuideDisplayerData::IsFinished(std::int32_t id) {
  const auto list = FinishedGuideIdList();
  return std::find(list->begin(), list->end(), id) != list->end();
}

void GuideDisplayerData::AddFinishedGuidStepId(std::int32_t id) {
  const auto list = FinishedGuideIdList();
  if (std::find(list->begin(), list->end(), id) == list->end()) {
    list->push_back(id);
    // A repeated id changes nothing, so it does not mark the store dirty.
    DataStore::MarkDirty();
  }
}

const GsonSchema& GuideDisplayerData::Schema() {
  static const GsonSchema schema("GuideDisplayerData", {GsonMember::Of(FinishedGuideIdListProperty)});
  return schema;
}

}  // namespace game
