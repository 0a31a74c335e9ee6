#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/core/Singleton.h"
#include "game/online/backend/WalletRecords.h"

namespace game {

// Wallet data of the three wallet routes. Main thread only.
class LumoCardsDataCache : public Singleton<LumoCardsDataCache> {
 public:
  LumoCardsDataCache() = default;

  void LoadConfig(const std::vector<LumoCardCurrencyConfig>& currencies, const std::vector<LumoCardTypeConfig>& cardTypes);
  void LoadCardsInfo(const std::vector<LumoRedeemCardItem>& cards, const std::optional<LumoWallet>& newWallet);
  // Replaces the wallet card with the same timestamp, wherever it is.
  void UpdateWalletCardCode(const LumoWalletCardItem& item);

  std::vector<LumoCardCurrencyConfig> available_currency_list;
  std::vector<LumoCardTypeConfig> available_card_type_list;
  std::vector<LumoRedeemCardItem> redeemCards;
  std::optional<LumoWallet> wallet;
  std::int32_t dataTimestamp = 0;  // Unix seconds of the last card load

 private:
  void updateRedeemCardsCurrency();
};

}  // namespace game
