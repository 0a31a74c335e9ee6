/*
 * Defines three wallet calls: refreshing the cards, claiming one and fetching a code. Their paths
 * are built with UserIdOrEmpty, unlike the purchase and coin routes, which use UserIdOrNone. The
 * replies reuse the shared wallet records, and the code reply is itself a wallet card through
 * inheritance.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/online/backend/LumoAPIInput.h"
#include "game/online/backend/LumoAPIOperation.h"
#include "game/online/backend/LumoAPIOutput.h"
#include "game/online/backend/LumoUser.h"
#include "game/online/backend/WalletRecords.h"

namespace game {

struct LumoRefreshWalletCardsOperation : LumoAPIOperation {
  LumoRefreshWalletCardsOperation()
      : LumoAPIOperation("LumoRefreshWalletCardsOperation", "POST", "/wallet/refresh_status/" + UserIdOrEmpty()) {}
};
// Adds nothing to the base input, although the call is a POST.
struct LumoRefreshWalletCardsInput : LumoAPIInput {};
struct LumoRefreshWalletCardsOutput : LumoAPIOutput {
  std::vector<LumoCardCurrencyConfig> available_currency_list;
  std::vector<LumoCardTypeConfig> available_card_type_list;
  std::vector<LumoRedeemCardItem> card_list;
  // Optional, so a reply without a wallet can be told from a wallet with no redeemed cards.
  std::optional<LumoWallet> wallet;
  template <class V>
  void Fields(V& v) {
    v("available_currency_list", available_currency_list);
    v("available_card_type_list", available_card_type_list);
    v("card_list", card_list);
    v("wallet", wallet);
  }
};

struct LumoRedeemCardOperation : LumoAPIOperation {
  LumoRedeemCardOperation()
      : LumoAPIOperation("LumoRedeemCardOperation", "POST", "/wallet/claim_card/" + UserIdOrEmpty()) {}
};
struct LumoRedeemCardInput : LumoAPIInput {
  // All three are text, as they are in LumoRedeemCardItem, so an offered card's values can be
  // copied over unchanged.
  std::string currency, worth, card_type;
  template <class V>
  void Fields(V& v) {
    LumoAPIInput::Fields(v);
    v("currency", currency);
    v("worth", worth);
    v("card_type", card_type);
  }
};
struct LumoRedeemCardOutput : LumoAPIOutput {
  std::vector<LumoRedeemCardItem> card_list;
  std::optional<LumoWallet> wallet;
  std::optional<LumoUser> user;
  template <class V>
  void Fields(V& v) {
    v("card_list", card_list);
    v("wallet", wallet);
    v("user", user);
  }
};

struct LumoWalletCardCodeOperation : LumoAPIOperation {
  LumoWalletCardCodeOperation()
      : LumoAPIOperation("LumoWalletCardCodeOperation", "POST", "/wallet/get_code/" + UserIdOrEmpty()) {}
};
struct LumoWalletCardCodeInput : LumoAPIInput {
  // Has the name and 32-bit type of card_timestamp in LumoWalletCardItem; the two should change
  // together, or a value may not fit when carried across.
  std::int32_t card_timestamp = 0;
  template <class V>
  void Fields(V& v) {
    LumoAPIInput::Fields(v);
    v("card_timestamp", card_timestamp);
  }
};
// The code of one redeemed card: the same members as a wallet card.
struct LumoWalletCardCodeOutput : LumoAPIOutput, LumoWalletCardItem {
  using LumoWalletCardItem::Fields;
};

}  // namespace game
