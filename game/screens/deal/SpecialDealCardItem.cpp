/*
 * Turns one reward into a card by choosing a base-class setup from its prop type, then writes the
 * amount on that layout's label and fits the shadow to it.
 */
#include "game/screens/deal/SpecialDealCardItem.h"

#include "engine/core/StringFormat.h"
#include "game/core/FormatUtils.h"

namespace game {

void SpecialDealCardItem::Setup(const RewardItem& item) {
  // An amount of 5 becomes "x5".
  const std::string amount = engine::Format(RewardNumFormat, item.AmountAsInt());
  switch (item.PropType) {
    case PropType::Character:
    case PropType::CharacterCard:
      // When the character can't be set up, the amount and shadow are left alone too, so the card
      // doesn't show a number for something it failed to display.
      if (SetupByCharacter(item.RewardId)) {
        if (_characterRewardNumTMP) {
          _characterRewardNumTMP->text = amount;
        }
        SetShadow(shadow_character);
      }
      return;
    case PropType::BusinessCard:
      if (SetupByBusiness(item.RewardId)) {
        if (_cardItemNumber) {
          _cardItemNumber->text = amount;
        }
        SetShadow(shadow_item);
      }
      return;
    case PropType::Currency:
      SetupByCurrency(item.RewardId);
      // Cash in its money form.
      if (_cardItemNumber) {
        _cardItemNumber->text =
            item.IsCashReward() ? engine::Format(RewardNumFormat, FormatUtils::MoneyToString(item.AmountAsDouble(), 2)) : amount;
      }
      SetShadow(shadow_item);
      return;
    default: return;
  }
}

void SpecialDealCardItem::SetShadow(engine::Vector2 size) {
  if (_cardShadow) {
    _cardShadow->sizeDelta = size;
  }
}

}  // namespace game
