/*
 * Declares the trade's members; a new record starts in Cooldown with the earliest date as its next
 * time.
 */
#pragma once

#include "game/player/GsonSchema.h"
#include "game/player/PropInfo.h"
#include "game/player/TradeState.h"

namespace game {

// The map trade.
class TradeData : public GsonObject {
 public:
  // The enum is qualified because the member has the same name.
  GSON_VALUE(::game::TradeState, TradeState, ::game::TradeState::Cooldown)
  GSON_VALUE(DateTime, NextTradeAvaiableTime, DateTime::MinValue())
  GSON_RECORD(PropInfo, HoldOnTradeForItem)
  GSON_RECORD(PropInfo, HoldOnTradeWithItem)

  static const GsonSchema& Schema();
};

}  // namespace game
