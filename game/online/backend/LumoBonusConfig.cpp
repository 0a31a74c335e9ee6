/*
 * Picks one town's offers out of the bonus record. The getters start from current_map_bonus_config
 * and return null when that town has no section, and the id lookup goes through special_deal. What
 * they return points into this record, so it must not be kept once the record is replaced or
 * destroyed.
 */
#include "game/online/backend/LumoBonusConfig.h"

namespace game {

const MapItemBonusConfig* LumoBonusConfig::current_map_bonus_config(bool inEventTown) const {
  // Bound by reference: a copy would leave the returned pointer dangling.
  const auto& map = inEventTown ? event_map : main_map;
  return map ? &*map : nullptr;
}

const FreeBonusConfig* LumoBonusConfig::free_bonus(bool inEventTown) const {
  const auto* map = current_map_bonus_config(inEventTown);
  // Null covers two cases: no section for the town, or a section without a free bonus.
  return map && map->free_bonus ? &*map->free_bonus : nullptr;
}

const std::vector<SpecialDealRemoteItemConfig>* LumoBonusConfig::special_deal(bool inEventTown) const {
  const auto* map = current_map_bonus_config(inEventTown);
  // A section without deals gives a pointer to an empty vector, not null.
  return map ? &map->special_deal : nullptr;
}

const StoreColaOffer* LumoBonusConfig::store_banner(bool inEventTown) const {
  const auto* map = current_map_bonus_config(inEventTown);
  return map && map->store_banner ? &*map->store_banner : nullptr;
}

const std::vector<ColaConsumable>* LumoBonusConfig::buy_colas(bool inEventTown) const {
  const auto* map = current_map_bonus_config(inEventTown);
  return map ? &map->buy_colas : nullptr;
}

const SpecialDealRemoteItemConfig* LumoBonusConfig::FindSpecialDealItemRemoteConfigByID(std::int32_t id,
                                                                                        bool inEventTown) const {
  const auto* deals = special_deal(inEventTown);
  if (!deals) {
    return nullptr;
  }
  for (const auto& deal : *deals) {
    if (deal.special_deal_id == id) {
      return &deal;
    }
  }
  return nullptr;
}

}  // namespace game
