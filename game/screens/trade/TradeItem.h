#pragma once

#include <memory>
#include <string>

#include "engine/ui/Text.h"
#include "game/player/PropInfo.h"
#include "game/screens/store/PropCardView.h"
#include "game/services/trade/TradeInfo.h"

namespace game {

// One side of a map trade: a character or business card with its progress, or cola or coins with
// the player's balance, and the amount traded.
class TradeItem : public PropCardView {
 public:
  engine::Ref<engine::Text> _numTMP;
  // A currency's current balance.
  engine::Ref<engine::Text> _progressBarNumTMP;

  void InitTradeItem(std::shared_ptr<TradeInfo> tradeInfo, std::shared_ptr<PropInfo> propInfo);
  // "x" and the amount, without trailing zeros: "x2.5", "x3".
  static std::string AmountText(double amount);

 private:
  std::shared_ptr<TradeInfo> _tradeInfo;
  std::shared_ptr<PropInfo> _propInfo;
};

}  // namespace game
