/*
 * Picks the ad units to load now by walking a placement's configured list and keeping those that
 * pass each check in CanRequest. The configuration, request state and cache are borrowed through
 * ConfigComponents, so they must outlive their use here. Until they are set no unit qualifies and
 * GetPlacementIdOrder answers -1. Choosing a unit does not mark it as requested, so a second call
 * before the state or the cache changes can return the same units.
 */
#include "game/ads/bookkeeping/LumoAdRequestStrategyByConfigOrder.h"

#include "engine/core/StringFormat.h"
#include "game/ads/adapters/LumoAdTurkBuilder.h"

namespace game {

template <class Format>
void LumoAdRequestStrategyByConfigOrder<Format>::ConfigComponents(const typename Format::Model* config,
                                                                  LumoAdRequestState<Format>* requestState,
                                                                  LumoAdsCache<Format>* cache) {
  mConfig = config;
  mRequestState = requestState;
  mCache = cache;
}

template <class Format>
std::vector<typename Format::Unit> LumoAdRequestStrategyByConfigOrder<Format>::OrderedRequestCandidates(
    std::string_view placementKey) {
  std::vector<Unit> candidates;
  // A configuration not yet set and an unknown key end alike, in an empty list.
  const auto* placement = mConfig ? mConfig->GetPlacementModel(placementKey) : nullptr;
  if (!placement) {
    return candidates;
  }
  for (const Unit& unit : Format::Units(*placement)) {
    if (CanRequest(unit)) {
      candidates.push_back(unit);
    }
  }
  return candidates;
}

template <class Format>
bool LumoAdRequestStrategyByConfigOrder<Format>::CanRequest(const Unit& unit) {
  if (!mRequestState || !mCache) {
    return false;
  }
  const auto network = Format::NetworkOf(unit);
  const std::string& id = Format::IdOf(unit);
  // These questions are not pure reads: State may end a calm-down and IsCapReached may refill the
  // caps.
  if (mRequestState->State(network, id) != PlacementIDState::Idle || mCache->HasCacheAtPlacementId(network, id) ||
      mCache->IsCapReached(network, id)) {
    return false;
  }
  LumoAdTurkBuilder& registry = LumoAdTurkBuilder::Instance();
  LumoAdTurk* turk = registry.GetAdTurk(ToName(network));
  if (!turk) {
    return false;
  }
  // Tested before CanLoad, so a network that was not initialised is not asked; the message is
  // logged on each call that gets this far.
  if (!registry.IsPrepared(network)) {
    Format::LogStrategyError(engine::Format("not loading {0} unit {1}: the network was never initialised; give it settings in sdk_config",
                                            ToName(network), id));
    return false;
  }
  return Format::CanLoad(*turk, id);
}

template <class Format>
int LumoAdRequestStrategyByConfigOrder<Format>::GetPlacementIdOrder(std::string_view placementKey,
                                                                    std::string_view placementId) const {
  return mConfig ? mConfig->GetPlacementIdOrder(placementKey, placementId) : -1;
}

// The template bodies live in this source file, so a further format needs its own line here or its
// users fail to link.
template class LumoAdRequestStrategyByConfigOrder<LumoVideoFormat>;
template class LumoAdRequestStrategyByConfigOrder<LumoInterstitialFormat>;

}  // namespace game
