/*
 * Defines the records of a store purchase call: the route, the body and the reply. The operation
 * fixes its path when it is constructed, the input visits the base record's fields before its own,
 * and the output yields the user and the purchased items. LumoShopReceiptInfo is nested in the
 * input under purchase_data.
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

namespace game {

// A store purchase as the purchase controller hands it over.
struct LumoIAPProductInfo {
  std::string sku, productId, transactionId, price, base64Receipt, packageName, purchaseToken;
  // Without the receipt and token, which never reach the log.
  std::string ToString() const;
};

struct LumoShopPurchaseAPIOperation : LumoAPIOperation {
  // The flag changes only the path: with user id 42, true gives "/shop/purchase/iap_check_only/42"
  // and false gives "/shop/purchase/42". The operation's name is the same in both cases.
  explicit LumoShopPurchaseAPIOperation(bool checkOnly)
      : LumoAPIOperation("LumoShopPurchaseAPIOperation", "POST",
                         std::string(checkOnly ? "/shop/purchase/iap_check_only/" : "/shop/purchase/") +
                             UserIdOrNone()) {}
  LumoShopPurchaseAPIOperation() : LumoShopPurchaseAPIOperation(false) {}
};

struct LumoShopReceiptInfo {
  std::string data, udid, is_sandbox, sec;
  template <class V>
  void Fields(V& v) {
    v("data", data);
    v("udid", udid);
    v("is_sandbox", is_sandbox);
    v("sec", sec);
  }
};

struct LumoShopPurchaseAPIInput : LumoAPIInput {
  // Starts out present, so its fields can be set without emplacing it first.
  std::optional<LumoShopReceiptInfo> purchase_data{std::in_place};
  std::string sku, purchase_method, product_id, transaction_id, language, price, package_name, purchase_token;
  template <class V>
  void Fields(V& v) {
    LumoAPIInput::Fields(v);
    // ForLog masks the whole value under this key, and the one under purchase_token, so a rename
    // must be made in its list too.
    v("purchase_data", purchase_data);
    v("sku", sku);
    v("purchase_method", purchase_method);
    v("product_id", product_id);
    v("transaction_id", transaction_id);
    v("language", language);
    v("price", price);
    v("package_name", package_name);
    v("purchase_token", purchase_token);
  }
};

struct LumoShopPurchasedItem {
  std::string property_id, apply_type, desc;
  std::int64_t remain_time = 0;
  std::int64_t expired_timestamp = 0;
  template <class V>
  void Fields(V& v) {
    v("property_id", property_id);
    v("apply_type", apply_type);
    v("desc", desc);
    v("remain_time", remain_time);
    v("expired_timestamp", expired_timestamp);
  }
};

struct LumoShopPurchaseAPIOutput : LumoAPIOutput {
  std::optional<LumoUser> user;
  std::vector<LumoShopPurchasedItem> user_package;
  template <class V>
  void Fields(V& v) {
    v("user", user);
    v("user_package", user_package);
  }
};

}  // namespace game
