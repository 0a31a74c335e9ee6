/*
 * Answers the player data's configuration questions by passing them on to DataManager. Town and
 * season are read from the player data at the moment of each call, so a switch has to be stored
 * there before the reload is requested.
 */
#include "game/player/DataManagerPlayerConfig.h"

#include "game/core/DataManager.h"
#include "game/player/UserData.h"

namespace game {

std::int32_t DataManagerPlayerConfig::LastSeasonIndex() { return DataManager::Instance().LastSeasonIndex; }

void DataManagerPlayerConfig::HandleContentChanged() {
  DataManager::Instance().HandleContentChanged(IsEventTown(), ActiveSeasonIndex());
}

void DataManagerPlayerConfig::LoadSeasonData() { DataManager::Instance().LoadSeasonData(IsEventTown(), ActiveSeasonIndex()); }

double DataManagerPlayerConfig::StartingCash() {
  const SeasonConfig* season = DataManager::Instance().SeasonConfig();
  // Without a loaded season configuration the starting cash is 0.
  return season ? season->StartingCash() : 0.0;
}

float DataManagerPlayerConfig::MissingCardEqualsCoinAmount(ItemRarity rarity, std::int32_t count, UpgradeableType type) {
  return DataManager::MissingCardEqualsCoinAmount(rarity, count, type);
}

float DataManagerPlayerConfig::MissingColaEqualsCoinAmount(std::int32_t count) {
  return DataManager::MissingColaEqualsCoinAmount(count);
}

bool DataManagerPlayerConfig::IsEventTown() { return userData_.ContentMode() == UserData::Content::TimeLimitedEvent; }

// The current varied data is dereferenced unchecked, so it has to exist before either reload runs.
int DataManagerPlayerConfig::ActiveSeasonIndex() { return userData_.CurrentUserVariedData()->ActiveSeasonIndex(); }

}  // namespace game
