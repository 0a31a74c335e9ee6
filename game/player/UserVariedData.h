#pragma once

#include <cstdint>
#include <memory>

#include "game/core/config/GoalLib.h"
#include "game/player/BusinessData.h"
#include "game/player/CharacterData.h"
#include "game/player/FreeBonusData.h"
#include "game/player/GalleryBusinessData.h"
#include "game/player/GoalData.h"
#include "game/player/GsonSchema.h"
#include "game/player/SpecialDealData.h"
#include "game/player/StoreData.h"
#include "game/player/TradeData.h"
#include "game/player/UiDisplayer.h"

namespace game {

// The saved state of one town.
class UserVariedData : public GsonObject {
 public:
  GSON_VALUE(std::int32_t, ActiveSeasonIndex, 1)
  GSON_LIST(std::shared_ptr<BusinessData>, ActiveBusinessesData)
  GSON_LIST(std::shared_ptr<GalleryBusinessData>, GalleryBusinessesData)
  GSON_LIST(std::shared_ptr<CharacterData>, CharactersData)
  GSON_RECORD(::game::StoreData, StoreData)
  GSON_RECORD(SpecialDealData, LastActiveSpecialDeal)
  GSON_VALUE(double, Cash, 0.0)
  GSON_VALUE(double, HistoryObtainedCash, 0.0)
  GSON_VALUE(DateTime, DoubleCashEndTime, DateTime::MinValue())
  GSON_RECORD(::game::FreeBonusData, FreeBonusData)
  GSON_RECORD(::game::TradeData, TradeData)
  GSON_VALUE(DateTime, LastActiveTime, DateTime::MinValue())
  GSON_VALUE(std::int32_t, Cola, 0)
  GSON_VALUE(std::int32_t, ReachedGoalCount, 0)
  GSON_RECORD(GoalData, EasyGoalData)
  GSON_RECORD(GoalData, MediumGoalData)
  GSON_RECORD(GoalData, HardGoalData)
  GSON_VALUE(bool, IsCompletedCurrentSeason, true)
  GSON_VALUE(bool, IsFirstStart, true)
  GSON_RECORD(::game::UiDisplayer, UiDisplayer)

  // Written to the save, never read back: the town plays its last season.
  bool IsLastSeason();
  // The slot of the list; none for any other value.
  std::shared_ptr<GoalData> GetGoalDataByLib(GoalLib lib);
  // The move to the next season: the season's businesses, cash, goals, free-bonus time, trade
  // and exchange gallery start over; cards, characters, cola and the rest stay.
  void ResetOnSeasonChanged();

  static const GsonSchema& Schema();
};

}  // namespace game
