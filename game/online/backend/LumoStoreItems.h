/*
 * Defines the items sold in the store on top of a shared base with a type and a coin price. Each
 * derived Fields visits the base members first and then its own, so a cola item yields type,
 * need_coins, reward_colas.
 */
#pragma once

#include <cstdint>
#include <string>

namespace game {

// Store items of the remote configuration; each kind adds its members after the base's.
struct BaseStoreItem {
  std::int32_t type = 0;
  std::int32_t need_coins = 0;
  template <class V>
  void Fields(V& v) {
    v("type", type);
    v("need_coins", need_coins);
  }
};

struct TimeSkipConsumable : BaseStoreItem {
  std::int32_t skip_hours = 0;
  template <class V>
  void Fields(V& v) {
    // The derived Fields hides the base's, so without this call type and need_coins would be
    // skipped.
    BaseStoreItem::Fields(v);
    v("skip_hours", skip_hours);
  }
};

struct ColaConsumable : BaseStoreItem {
  std::int32_t reward_colas = 0;
  template <class V>
  void Fields(V& v) {
    BaseStoreItem::Fields(v);
    v("reward_colas", reward_colas);
  }
};

struct CoinIAP : BaseStoreItem {
  std::string product_id;
  std::int32_t reward_coins = 0;
  // Separate from the inherited need_coins, which is a whole number.
  double price = 0;
  template <class V>
  void Fields(V& v) {
    BaseStoreItem::Fields(v);
    v("product_id", product_id);
    v("reward_coins", reward_coins);
    v("price", price);
  }
};

}  // namespace game
