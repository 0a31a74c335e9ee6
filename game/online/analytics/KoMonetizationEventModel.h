#pragma once

#include <string>

#include "game/online/analytics/KoEventModel.h"

namespace game::KoEventSystem {

struct KoMonetizationEventModel : KoEventModel {
  static constexpr const char* TypeName = "KoEventSystem.KoMonetizationEventModel";

  std::string ad_platform;
  std::string placement_key;
  std::string placement_id;
  std::string place;
  double price = 0;
  std::string currency_code;
  std::string product_id;
  std::string product_name;
  std::string service;
  std::string receipt;
  std::string order_number;

  template <class V>
  void Fields(V& v) {
    KoEventModel::Fields(v);
    v("ad_platform", ad_platform);
    v("placement_key", placement_key);
    v("placement_id", placement_id);
    v("place", place);
    v("price", price);
    v("currency_code", currency_code);
    v("product_id", product_id);
    v("product_name", product_name);
    v("service", service);
    v("receipt", receipt);
    v("order_number", order_number);
  }
};

}  // namespace game::KoEventSystem
