/*
 * Describes a trade as two sides, each a prop type with an amount: the "With" side is given, the
 * "For" side received. The weight is reachable through IWeightObject, so code that handles
 * weighted entries needs no knowledge of trades.
 */
#pragma once

#include "game/core/IWeightObject.h"
#include "game/core/config/TradePropType.h"

namespace game {

// One map trade offer: what the player hands over and what they receive.
struct TradeItemConfig : IWeightObject {
  // TradePropType has no None value, so an unfilled side reads as Cola with amount 0.
  TradePropType _tradeWithPropType = TradePropType::Cola;
  double _tradeWithPropAmount = 0;
  TradePropType _tradeForPropType = TradePropType::Cola;
  double _tradeForPropAmount = 0;
  int _weight = 0;

  TradePropType TradeWithPropType() const { return _tradeWithPropType; }
  double TradeWithPropAmount() const { return _tradeWithPropAmount; }
  TradePropType TradeForPropType() const { return _tradeForPropType; }
  double TradeForPropAmount() const { return _tradeForPropAmount; }
  int GetWeight() const override { return _weight; }

  template <class V>
  void Fields(V& v) {
    v("_tradeWithPropType", _tradeWithPropType);
    v("_tradeWithPropAmount", _tradeWithPropAmount);
    v("_tradeForPropType", _tradeForPropType);
    v("_tradeForPropAmount", _tradeForPropAmount);
    v("_weight", _weight);
  }
};

}  // namespace game
