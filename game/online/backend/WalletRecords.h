/*
 * Describes the currencies, card types, offered cards and redeemed cards of the wallet, each
 * visited by key through Fields. LumoWallet nests the redeemed cards, while the other records
 * stand on their own.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// Records of the wallet of redeemable cards.

struct LumoCardCurrencyConfig {
  std::string currency, desc;
  template <class V>
  void Fields(V& v) {
    v("currency", currency);
    v("desc", desc);
  }
};

struct LumoCardTypeConfig {
  std::string card_type, desc;
  template <class V>
  void Fields(V& v) {
    v("card_type", card_type);
    v("desc", desc);
  }
};

struct LumoRedeemCardItem {
  std::string currency, worth;
  // A number, while worth beside it is text; no conversion between them is done here.
  double price = 0;
  std::string card_type;
  template <class V>
  void Fields(V& v) {
    v("currency", currency);
    v("worth", worth);
    v("price", price);
    v("card_type", card_type);
  }
};

struct LumoWalletCardItem {
  std::string currency, worth, card_type;
  std::int32_t card_timestamp = 0;
  std::int32_t cool_down_remain_time = 0;
  std::string status, claim_code;
  template <class V>
  void Fields(V& v) {
    v("currency", currency);
    v("worth", worth);
    v("card_type", card_type);
    v("card_timestamp", card_timestamp);
    v("cool_down_remain_time", cool_down_remain_time);
    v("status", status);
    v("claim_code", claim_code);
  }
};

struct LumoWallet {
  // Stored apart from the list and not derived from its size, so code that adds a card must update
  // both.
  std::int32_t redeemed_card_count = 0;
  std::vector<LumoWalletCardItem> redeemed_card_list;
  template <class V>
  void Fields(V& v) {
    v("redeemed_card_count", redeemed_card_count);
    v("redeemed_card_list", redeemed_card_list);
  }
};

}  // namespace game
