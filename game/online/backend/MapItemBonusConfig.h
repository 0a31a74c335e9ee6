/*
 * Groups a free bonus, special deals, a banner offer and cola purchases under one record that a
 * visitor reads or fills by key. MapItemBonusConfig hands its members to the visitor, and the
 * smaller records defined here expose theirs in the same way.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/online/backend/LumoStoreItems.h"

namespace game {

struct FreeBonusConfig {
  bool enable = false;
  std::int32_t max_reward_times_per_day = 0;
  std::int64_t interval_time_in_seconds = 0;
  std::int32_t reward_cola_amount = 0;
  template <class V>
  void Fields(V& v) {
    v("enable", enable);
    v("max_reward_times_per_day", max_reward_times_per_day);
    v("interval_time_in_seconds", interval_time_in_seconds);
    v("reward_cola_amount", reward_cola_amount);
  }
};

struct SpecialDealRemoteItemConfig {
  std::int32_t special_deal_id = 0;
  bool enable = false;
  // Counted in seconds in 64 bits, so a value is not bound to the roughly 68 years that 32 signed
  // bits can hold.
  std::int64_t duration_in_seconds = 0;
  double new_price = 0;
  double old_price = 0;
  std::string product_id;
  template <class V>
  void Fields(V& v) {
    v("special_deal_id", special_deal_id);
    v("enable", enable);
    v("duration_in_seconds", duration_in_seconds);
    v("new_price", new_price);
    v("old_price", old_price);
    v("product_id", product_id);
  }
};

struct StoreColaOffer {
  std::string product_id;
  std::int32_t reward_colas = 0;
  double price = 0;
  template <class V>
  void Fields(V& v) {
    v("product_id", product_id);
    v("reward_colas", reward_colas);
    v("price", price);
  }
};

// The offers of one town.
struct MapItemBonusConfig {
  // The single offers are optional, so absent stays distinct from present with default values; the
  // offers kept in lists show absence as an empty list.
  std::optional<FreeBonusConfig> free_bonus;
  std::vector<SpecialDealRemoteItemConfig> special_deal;
  std::optional<StoreColaOffer> store_banner;
  std::vector<ColaConsumable> buy_colas;
  template <class V>
  void Fields(V& v) {
    v("free_bonus", free_bonus);
    v("special_deal", special_deal);
    v("store_banner", store_banner);
    v("buy_colas", buy_colas);
  }
};

}  // namespace game
