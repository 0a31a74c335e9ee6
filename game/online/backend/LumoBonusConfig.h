#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/online/backend/MapItemBonusConfig.h"

namespace game {

struct LikeBonusRequirement {
  std::int32_t level = 0;
  template <class V>
  void Fields(V& v) {
    v("level", level);
  }
};

struct LikeBonusConfig {
  bool enable = false;
  std::int32_t reward = 0;
  std::optional<LikeBonusRequirement> effect_requirement;
  std::string title;
  std::string message;
  template <class V>
  void Fields(V& v) {
    v("enable", enable);
    v("reward", reward);
    v("effect_requirement", effect_requirement);
    v("title", title);
    v("message", message);
  }
};

// Offers of both towns and the store's packs. The current town's offers come from
// `event_map` in the event town, else from `main_map`.
struct LumoBonusConfig {
  std::optional<LikeBonusConfig> like_bonus;
  std::optional<MapItemBonusConfig> main_map;
  std::optional<MapItemBonusConfig> event_map;
  std::vector<TimeSkipConsumable> time_skip;
  std::vector<CoinIAP> buy_coins;

  // Absent when the current town has no offers.
  const MapItemBonusConfig* current_map_bonus_config(bool inEventTown) const;
  const FreeBonusConfig* free_bonus(bool inEventTown) const;
  const std::vector<SpecialDealRemoteItemConfig>* special_deal(bool inEventTown) const;
  const StoreColaOffer* store_banner(bool inEventTown) const;
  const std::vector<ColaConsumable>* buy_colas(bool inEventTown) const;
  // The first of the current town's deals with that id, or absent.
  const SpecialDealRemoteItemConfig* FindSpecialDealItemRemoteConfigByID(std::int32_t id, bool inEventTown) const;

  template <class V>
  void Fields(V& v) {
    v("like_bonus", like_bonus);
    v("main_map", main_map);
    v("event_map", event_map);
    v("time_skip", time_skip);
    v("buy_coins", buy_coins);
  }
};

}  // namespace game
