/*
 * Looks placements and ad units up by key in the model's own list. The search itself is generic:
 * each call passes member pointers telling it where a placement keeps its key, its units and their
 * ids.
 */
#include "game/ads/config/LumoVideoInitializationModel.h"

#include "game/ads/config/LumoPlacementLookup.h"

namespace game {

const LumoVideoPlacementModel* LumoVideoInitializationModel::GetPlacementModel(std::string_view placementKey) const {
  return LumoPlacementLookup::Find(placementModels, placementKey, &LumoVideoPlacementModel::placementKey);
}

int LumoVideoInitializationModel::GetPlacementIdOrder(std::string_view placementKey, std::string_view placementId) const {
  return LumoPlacementLookup::Order(placementModels, placementKey, placementId, &LumoVideoPlacementModel::placementKey,
                                    &LumoVideoPlacementModel::placementIdModels, &LumoVideoPlacementIdModel::placementId);
}

}  // namespace game
