/*
 * Picks a colour by currency, rarity or reward type, with a fallback in each lookup so that an
 * unexpected value still gets a colour. GetCardNumberTextColor is the widest entry: it sends
 * currencies on to the currency lookups and characters to either the town skin or the rarity
 * colours. Colours that follow the town are fetched through UIConfigService on each call, and
 * white stands in when that setting is absent.
 */
#include "game/ui/settings/UIColorSetting.h"

#include "game/services/RewardItem.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/RewardCardLookups.h"
#include "game/ui/settings/SkinColorSetting.h"
#include "game/ui/settings/StoreSetting.h"

namespace game {

engine::Color UIColorSetting::SpecialDealCurrencyTriColor(int currencyId) const {
  // The fallback here is the coin colour, whereas the other currency lookups fall back to cash. An
  // id of 1 gives coin here but cash in GetCardCurrencyNumberTextColor.
  return currencyId == 3 ? _specialDealTriColaColor : _specialDealTriCoinColor;
}

engine::Color UIColorSetting::SpecialDealCharacterTriColor(ItemRarity rarity) const {
  return rarity == ItemRarity::Epic   ? _specialDealTriEpicChaColor
         : rarity == ItemRarity::Rare ? _specialDealTriRareChaColor
                                      : _specialDealTriCommonChaColor;
}

engine::Color UIColorSetting::GetIconBackgroundColorByRarity(ItemRarity rarity) const {
  switch (rarity) {
    case ItemRarity::Common: return CommonRarityIconBackgroundColor;
    case ItemRarity::Rare: return RareRarityIconBackgroundColor;
    case ItemRarity::Epic: return EpicIconBackgroundColor;
    // Takes ItemRarity::None and any value without a case of its own.
    default: return NoneRarityIconBackgroundColor;
  }
}

engine::Color UIColorSetting::GetEventRewardCardBgColor(int currencyId) const {
  return currencyId == 2 ? _eventRewardCardCoinBgColor : currencyId == 3 ? _eventRewardCardColaBgColor : _eventRewardCardCashBgColor;
}

engine::Color UIColorSetting::GetCardCurrencyNumberTextColor(int currencyId) const {
  return currencyId == 3 ? _colaCardNumberTextColor : currencyId == 2 ? _coinCardNumberTextColor : _cashCardNumberTextColor;
}

engine::Color UIColorSetting::GetCardEventCurrencyNumberTextColor(int currencyId) const {
  // Only cola leaves this struct. Id 3 takes the store skin's colour and never
  // _colaCardNumberTextColor, while id 2 goes on to the coin colour.
  if (currencyId == 3) {
    const auto store = UIConfigService::Instance().StoreSetting();
    return store ? store->ColaDetailColor() : engine::Color::white();
  }
  return GetCardCurrencyNumberTextColor(currencyId);
}

engine::Color UIColorSetting::GetCardNumberTextColor(PropType type, int id) const {
  switch (type) {
    case PropType::Character:
    case PropType::CharacterCard: {
      // The town is checked first, so in the event town the id is not used and characters of every
      // rarity share one colour. The key must match the skin data exactly.
      if (RewardCardLookups::InEventTown()) {
        const auto skin = UIConfigService::Instance().SkinColorSetting();
        return skin ? skin->GetColorByKey("tmp_lumobox_character_num") : engine::Color::white();
      }
      return RewardCardLookups::ColorByRarity(RewardCardLookups::CharacterRarity(id), _commonCharacterCardNumberTextColor,
                                              _rareCharacterCardNumberTextColor, _epicCharacterCardNumberTextColor);
    }
    case PropType::BusinessCard:
      return _businessCardNumberTextColor;
    case PropType::Currency:
      return GetCardEventCurrencyNumberTextColor(id);
    default:
      return engine::Color::white();
  }
}

engine::Color UIColorSetting::GetCardNumberTextColor(const RewardItem& item) const {
  return GetCardNumberTextColor(item.PropType, item.RewardId);
}

}  // namespace game
