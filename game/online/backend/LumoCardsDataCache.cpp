/*
 * Holds the card lists, the currencies and the wallet, and stamps the redeem cards with a
 * currency. Configuration and cards arrive through separate calls, and both end in
 * updateRedeemCardsCurrency, so they may come in either order.
 */
#include "game/online/backend/LumoCardsDataCache.h"

#include <chrono>

#include "engine/app/DeviceClock.h"

namespace game {
void LumoCardsDataCache::LoadConfig(const std::vector<LumoCardCurrencyConfig>& currencies,
                                    const std::vector<LumoCardTypeConfig>& cardTypes) {
  available_currency_list = currencies;
  available_card_type_list = cardTypes;
  updateRedeemCardsCurrency();
}

void LumoCardsDataCache::LoadCardsInfo(const std::vector<LumoRedeemCardItem>& cards,
                                       const std::optional<LumoWallet>& newWallet) {
  redeemCards = cards;
  wallet = newWallet;
  const auto now = engine::DeviceClock::Now().time_since_epoch();
  // Narrowed to 32 bits to fit the field.
  dataTimestamp = static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count());
  updateRedeemCardsCurrency();
}

void LumoCardsDataCache::UpdateWalletCardCode(const LumoWalletCardItem& item) {
  if (!wallet) {
    return;
  }
  for (auto& card : wallet->redeemed_card_list) {
    // The timestamp serves as the card's key; with no match the wallet stays as it was.
    if (card.card_timestamp == item.card_timestamp) {
      card = item;
      return;
    }
  }
}

void LumoCardsDataCache::updateRedeemCardsCurrency() {
  // Without currencies the cards keep the currency they arrived with.
  if (available_currency_list.empty()) {
    return;
  }
  for (auto& card : redeemCards) {
    // The first currency in the list applies to all cards.
    card.currency = available_currency_list.front().currency;
  }
}

}  // namespace game
