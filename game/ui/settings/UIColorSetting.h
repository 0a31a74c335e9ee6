/*
 * Stores the colours that both towns use and offers them through plain getters and through lookups
 * by currency, rarity or reward. A visitor passed to Fields can fill the fields, and the lookups
 * then choose among them. Two lookups go beyond these fields: the number colours for cola and for
 * event town characters come from the town's own settings.
 */
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "game/core/config/ItemRarity.h"
#include "game/core/config/PropType.h"
#include "game/ui/settings/SettingsColor.h"

namespace game {

// Forward declared because only a reference to it appears here; the .cpp includes the full class
// to read its type and id.
class RewardItem;

// The UI colours shared by both towns.
struct UIColorSetting {
  SettingsColor _doubleCashActiveColor;
  SettingsColor _doubleCashDeactiveColor;
  SettingsColor _canBuyBusinessColor;
  SettingsColor _cannotBuyBusinessColor;
  SettingsColor _businessCanTradeColor;
  SettingsColor _businessCannotTradeColor;
  // Colour codes written into rich text.
  std::string _newGoalLeftProgressColor;
  // Like the left colour, this is a string and not a SettingsColor, so a visitor in Fields has to
  // handle both types.
  std::string _newGoalRightProgressColor;
  SettingsColor _storeLegendaryLightColor;
  SettingsColor _storeGoldLightColor;
  SettingsColor _storeFreeLightColor;
  SettingsColor _enoughButtonColor;
  SettingsColor _enoughBoxColor;
  SettingsColor _lackColor;
  // There are only cola and coin colours for special deal currencies, so cash shares the coin one.
  SettingsColor _specialDealTriColaColor;
  SettingsColor _specialDealTriCoinColor;
  SettingsColor _specialDealTriCommonChaColor;
  SettingsColor _specialDealTriRareChaColor;
  SettingsColor _specialDealTriEpicChaColor;
  // The four icon backgrounds have no leading underscore, and neither do their keys in Fields. The
  // None colour is also the fallback for a rarity without a case.
  SettingsColor NoneRarityIconBackgroundColor;
  SettingsColor CommonRarityIconBackgroundColor;
  SettingsColor RareRarityIconBackgroundColor;
  SettingsColor EpicIconBackgroundColor;
  // Used for character numbers outside the event town only; inside it the skin colour replaces all
  // three.
  SettingsColor _epicCharacterCardNumberTextColor;
  SettingsColor _rareCharacterCardNumberTextColor;
  SettingsColor _commonCharacterCardNumberTextColor;
  // Reached only through GetCardCurrencyNumberTextColor. The event lookup, and with it
  // GetCardNumberTextColor, takes cola from the store skin, so a change here does not show on
  // cards coloured that way.
  SettingsColor _colaCardNumberTextColor;
  // Doubles as the fallback for a currency id that is neither 2 nor 3.
  SettingsColor _cashCardNumberTextColor;
  SettingsColor _coinCardNumberTextColor;
  SettingsColor _businessCardNumberTextColor;
  SettingsColor _eventRewardCardCoinBgColor;
  // Also the background for an unknown currency id, since only 2 and 3 are tested for.
  SettingsColor _eventRewardCardCashBgColor;
  SettingsColor _eventRewardCardColaBgColor;

  engine::Color DoubleCashActiveColor() const { return _doubleCashActiveColor; }
  engine::Color DoubleCashDeactiveColor() const { return _doubleCashDeactiveColor; }
  engine::Color CanBuyBusinessColor() const { return _canBuyBusinessColor; }
  engine::Color CannotBuyBusinessColor() const { return _cannotBuyBusinessColor; }
  engine::Color BusinessCanTradeColor() const { return _businessCanTradeColor; }
  engine::Color BusinessCannotTradeColor() const { return _businessCannotTradeColor; }
  const std::string& NewGoalLeftProgressColor() const { return _newGoalLeftProgressColor; }
  const std::string& NewGoalRightProgressColor() const { return _newGoalRightProgressColor; }
  engine::Color StoreLegendaryLightColor() const { return _storeLegendaryLightColor; }
  engine::Color StoreGoldLightColor() const { return _storeGoldLightColor; }
  engine::Color StoreFreeLightColor() const { return _storeFreeLightColor; }
  engine::Color EnoughButtonColor() const { return _enoughButtonColor; }
  engine::Color EnoughBoxColor() const { return _enoughBoxColor; }
  engine::Color LackColor() const { return _lackColor; }

  // Cola has its own; every other currency the coin one.
  engine::Color SpecialDealCurrencyTriColor(int currencyId) const;
  // Epic and Rare have their own; every other rarity the common one.
  engine::Color SpecialDealCharacterTriColor(ItemRarity rarity) const;
  // Common, Rare and Epic have their own; anything else gets the None colour. BusinessIcon uses
  // this for its background.
  engine::Color GetIconBackgroundColorByRarity(ItemRarity rarity) const;
  engine::Color GetEventRewardCardBgColor(int currencyId) const;
  // Reads only this struct: 3 is cola, 2 is coin and any other id is cash. It is the lookup to use
  // when the town must not matter.
  engine::Color GetCardCurrencyNumberTextColor(int currencyId) const;
  // Cola from the town's store skin.
  engine::Color GetCardEventCurrencyNumberTextColor(int currencyId) const;
  // Gives the same colour as GetCardNumberTextColor does for PropType::BusinessCard, without
  // needing an id.
  engine::Color GetCardBusinessNumberTextColor() const { return _businessCardNumberTextColor; }
  // Characters by the town's skin colour in the event town and by rarity in the main town.
  engine::Color GetCardNumberTextColor(PropType type, int id) const;
  // Passes the item's PropType and RewardId to the overload above. RewardId is read as a character
  // id or a currency id depending on the type, and a type with no case gives white.
  engine::Color GetCardNumberTextColor(const RewardItem& item) const;

  // Hands each field to v under its key as a mutable reference, so the visitor can load or save
  // it. Keep a line for every stored field: one left out keeps its initial value when the struct
  // is filled this way. Renaming a member leaves its key alone, and the key has to stay as it is
  // for existing data to match.
  template <class V>
  void Fields(V& v) {
    v("_doubleCashActiveColor", _doubleCashActiveColor);
    v("_doubleCashDeactiveColor", _doubleCashDeactiveColor);
    v("_canBuyBusinessColor", _canBuyBusinessColor);
    v("_cannotBuyBusinessColor", _cannotBuyBusinessColor);
    v("_businessCanTradeColor", _businessCanTradeColor);
    v("_businessCannotTradeColor", _businessCannotTradeColor);
    v("_newGoalLeftProgressColor", _newGoalLeftProgressColor);
    v("_newGoalRightProgressColor", _newGoalRightProgressColor);
    v("_storeLegendaryLightColor", _storeLegendaryLightColor);
    v("_storeGoldLightColor", _storeGoldLightColor);
    v("_storeFreeLightColor", _storeFreeLightColor);
    v("_enoughButtonColor", _enoughButtonColor);
    v("_enoughBoxColor", _enoughBoxColor);
    v("_lackColor", _lackColor);
    v("_specialDealTriColaColor", _specialDealTriColaColor);
    v("_specialDealTriCoinColor", _specialDealTriCoinColor);
    v("_specialDealTriCommonChaColor", _specialDealTriCommonChaColor);
    v("_specialDealTriRareChaColor", _specialDealTriRareChaColor);
    v("_specialDealTriEpicChaColor", _specialDealTriEpicChaColor);
    v("NoneRarityIconBackgroundColor", NoneRarityIconBackgroundColor);
    v("CommonRarityIconBackgroundColor", CommonRarityIconBackgroundColor);
    v("RareRarityIconBackgroundColor", RareRarityIconBackgroundColor);
    v("EpicIconBackgroundColor", EpicIconBackgroundColor);
    v("_epicCharacterCardNumberTextColor", _epicCharacterCardNumberTextColor);
    v("_rareCharacterCardNumberTextColor", _rareCharacterCardNumberTextColor);
    v("_commonCharacterCardNumberTextColor", _commonCharacterCardNumberTextColor);
    v("_colaCardNumberTextColor", _colaCardNumberTextColor);
    v("_cashCardNumberTextColor", _cashCardNumberTextColor);
    v("_coinCardNumberTextColor", _coinCardNumberTextColor);
    v("_businessCardNumberTextColor", _businessCardNumberTextColor);
    v("_eventRewardCardCoinBgColor", _eventRewardCardCoinBgColor);
    v("_eventRewardCardCashBgColor", _eventRewardCardCashBgColor);
    v("_eventRewardCardColaBgColor", _eventRewardCardColaBgColor);
  }
};

}  // namespace game
