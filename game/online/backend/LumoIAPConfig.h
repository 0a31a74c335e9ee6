/*
 * Describes the store products as records that list their members by key through Fields, so a
 * serializer can walk them without knowing the types.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct LumoIAPInfo {
  std::string product_id;
  // A product counts as consumable until its record says otherwise.
  std::string product_type = "Consumable";
  std::string sku;
  double price = 0;
  std::string place;
  std::int32_t reward_count = 0;
  template <class V>
  void Fields(V& v) {
    v("product_id", product_id);
    v("product_type", product_type);
    v("sku", sku);
    v("price", price);
    v("place", place);
    v("reward_count", reward_count);
  }
};

// Store products; the consumable ids are registered with the store at start-up.
struct LumoIAPConfig {
  std::vector<LumoIAPInfo> iap_list;
  // Kept apart from iap_list; nothing here checks that the ids in one list occur in the other.
  std::vector<std::string> consumable_product_id_list;
  template <class V>
  void Fields(V& v) {
    v("iap_list", iap_list);
    v("consumable_product_id_list", consumable_product_id_list);
  }
};

}  // namespace game
