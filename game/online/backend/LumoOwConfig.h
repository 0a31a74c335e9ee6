/*
 * Holds offer wall settings in a map keyed by name, so a further wall needs no new member, unlike
 * records with fixed names.
 */
#pragma once

#include <map>
#include <string>

namespace game {

struct OfferConfig {
  std::string app_id;
  std::string client_secret;
  bool enable = false;
  template <class V>
  void Fields(V& v) {
    v("app_id", app_id);
    v("client_secret", client_secret);
    v("enable", enable);
  }
};

// Offer walls by name; read by nothing.
struct LumoOwConfig {
  std::map<std::string, OfferConfig> offerwall_list;
  template <class V>
  void Fields(V& v) {
    v("offerwall_list", offerwall_list);
  }
};

}  // namespace game
