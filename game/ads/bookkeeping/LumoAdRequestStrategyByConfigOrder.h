#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/ads/bookkeeping/LumoAdRequestState.h"
#include "game/ads/bookkeeping/LumoAdsCache.h"

namespace game {

// Which units of a placement key to load now, in configuration order: those that are Idle, not
// cached, below their cap, and whose network was initialised and takes the load.
template <class Format>
class LumoAdRequestStrategyByConfigOrder {
 public:
  using Unit = typename Format::Unit;

  void ConfigComponents(const typename Format::Model* config, LumoAdRequestState<Format>* requestState,
                        LumoAdsCache<Format>* cache);

  std::vector<Unit> OrderedRequestCandidates(std::string_view placementKey);
  bool CanRequest(const Unit& unit);
  // 1-based, -1 when the unit is not listed under the key.
  int GetPlacementIdOrder(std::string_view placementKey, std::string_view placementId) const;

 private:
  const typename Format::Model* mConfig = nullptr;
  LumoAdRequestState<Format>* mRequestState = nullptr;
  LumoAdsCache<Format>* mCache = nullptr;
};

using LumoVideoRequestStrategyByConfigOrder = LumoAdRequestStrategyByConfigOrder<LumoVideoFormat>;
using LumoInterstitialRequestStrategyByConfigOrder = LumoAdRequestStrategyByConfigOrder<LumoInterstitialFormat>;

}  // namespace game
