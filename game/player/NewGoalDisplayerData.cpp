/*
 * Records shown goals in a list of per-season entries, each a bag of its own. Lookups walk the
 * entries in order and stop at the first with the wanted season; showing a goal adds an entry when
 * none matches.
 */
#include "game/player/NewGoalDisplayerData.h"

#include "game/player/DataStore.h"

namespace game {

std::shared_ptr<NewGoalDialogShowedData> NewGoalDisplayerData::GetNewGoalDialogShowedData(std::int32_t seasonIndex) {
  for (const auto& entry : *NewGoalDialogShowedDatas()) {
    if (entry->SeasonIndex() == seasonIndex) {
      return entry;
    }
  }
  return nullptr;
}

bool NewGoalDisplayerData::HasShowedNewGoalDialog(std::int32_t goalId, std::int32_t seasonIndex) {
  const auto entry = GetNewGoalDialogShowedData(seasonIndex);
  // A season without an entry has shown nothing, so a null entry answers false.
  return entry && entry->HasShowedNewGoalDialog(goalId);
}

void NewGoalDisplayerData::OnShowNewGoalDialog(std::int32_t goalId, std::int32_t seasonIndex) {
  auto entry = GetNewGoalDialogShowedData(seasonIndex);
  if (!entry) {
    entry = std::make_shared<NewGoalDialogShowedData>();
    entry->SetSeasonIndex(seasonIndex);
    // The list and the local pointer share the entry, so the goal added below reaches the saved
    // record.
    NewGoalDialogShowedDatas()->push_back(entry);
  }
  entry->ShowedGoalIdList()->push_back(goalId);
  DataStore::MarkDirty();
}

const GsonSchema& NewGoalDisplayerData::Schema() {
  static const GsonSchema schema("NewGoalDisplayerData", {GsonMember::Of(NewGoalDialogShowedDatasProperty)});
  return schema;
}

}  // namespace game
