/*
 * Answers questions about one town's saved record, resets it for a new season and describes its
 * members for the save. The reset swaps in new lists and records where everything starts over, and
 * edits a kept record where only one part does.
 */
#include "game/player/UserVariedData.h"

#include "game/player/IPlayerConfig.h"

namespace game {

bool UserVariedData::IsLastSeason() {
  // Before any configuration is loaded the game knows of 25 seasons.
  constexpr std::int32_t DefaultLastSeasonIndex = 25;
  IPlayerConfig* config = IPlayerConfig::Current();
  // An index past the last season counts as the last one too. Without a configuration, index 24
  // gives false and 25 gives true.
  return ActiveSeasonIndex() >= (config ? config->LastSeasonIndex() : DefaultLastSeasonIndex);
}

std::shared_ptr<GoalData> UserVariedData::GetGoalDataByLib(GoalLib lib) {
  switch (lib) {
    case GoalLib::Easy: return EasyGoalData();
    case GoalLib::Medium: return MediumGoalData();
    case GoalLib::Hard: return HardGoalData();
    default: return nullptr;
  }
}

// Leaves ActiveSeasonIndex as it is; the new index has to be set separately. Code that still holds
// one of the replaced records keeps the old season's values.
void UserVariedData::ResetOnSeasonChanged() {
  SetActiveBusinessesData(std::make_shared<std::vector<std::shared_ptr<BusinessData>>>());
  SetCash(0.0);
  SetReachedGoalCount(0);
  SetEasyGoalData(std::make_shared<GoalData>());
  SetMediumGoalData(std::make_shared<GoalData>());
  SetHardGoalData(std::make_shared<GoalData>());
  // Must be written out, because the member's default is true.
  SetIsCompletedCurrentSeason(false);
  // The free-bonus record stays; just its time goes back to the minimum.
  FreeBonusData()->SetLastObtainTime(DateTime::MinValue());
  SetTradeData(std::make_shared<::game::TradeData>());
  // Replaces the gallery alone, so the rest of the store data survives the season.
  StoreData()->SetStoreGalleryData(std::make_shared<::game::StoreGalleryData>());
}

const GsonSchema& UserVariedData::Schema() {
  static const GsonSchema schema(
      "UserVariedData",
      {GsonMember::Of(ActiveSeasonIndexProperty), GsonMember::Of(ActiveBusinessesDataProperty),
       GsonMember::Of(GalleryBusinessesDataProperty), GsonMember::Of(CharactersDataProperty),
       GsonMember::Of(StoreDataProperty), GsonMember::Of(LastActiveSpecialDealProperty), GsonMember::Of(CashProperty),
       GsonMember::Of(HistoryObtainedCashProperty), GsonMember::Of(DoubleCashEndTimeProperty),
       GsonMember::Of(FreeBonusDataProperty), GsonMember::Of(TradeDataProperty), GsonMember::Of(LastActiveTimeProperty),
       GsonMember::Of(ColaProperty), GsonMember::Of(ReachedGoalCountProperty), GsonMember::Of(EasyGoalDataProperty),
       GsonMember::Of(MediumGoalDataProperty), GsonMember::Of(HardGoalDataProperty),
       GsonMember::Of(IsCompletedCurrentSeasonProperty),
       GsonMember::WrittenOnly("IsLastSeason",
                               [](GsonObject& record, const void*, SaveJsonWriter& out) {
                                 // The cast is unchecked: this schema must be used with
                                 // UserVariedData records only.
                                 out.Value(static_cast<UserVariedData&>(record).IsLastSeason());
                               }),
       GsonMember::Of(IsFirstStartProperty), GsonMember::Of(UiDisplayerProperty)});
  return schema;
}

}  // namespace game
