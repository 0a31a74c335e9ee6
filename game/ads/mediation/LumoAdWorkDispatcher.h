#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "game/ads/bookkeeping/LumoAdRequestState.h"
#include "game/ads/bookkeeping/LumoAdRequestStrategyByConfigOrder.h"
#include "game/ads/bookkeeping/LumoAdsCache.h"

namespace game {

// Holds a format's configuration and bookkeeping, runs the request passes over the adapters and
// takes the ad to play. Every operation before a configuration logs "No ... Config" and does
// nothing. Main thread only.
template <class Format>
class LumoAdWorkDispatcher {
 public:
  using Network = typename Format::Network;
  using Item = LumoAdCacheItem<Network>;

  explicit LumoAdWorkDispatcher(LumoAdRequestStrategyByConfigOrder<Format>& strategy) : mRequestStrategy(strategy) {}

  // Keeps the model, configures caps, settings and strategy, and initialises the networks it
  // names with delegate as their callback target. Units keep their state and cached ads.
  void OnInitializationConfig(const std::optional<typename Format::Model>& model, typename Format::Delegate& delegate);

  // The unit is Requesting until its network answers or the request times out.
  void OnRequestBegin(Network platform, const std::string& placementId);
  void OnRequestFinished(Network platform, const std::string& placementId, bool success);
  // Starts a load of every unit of the key that may be loaded now, in configuration order.
  void RequestAds(std::string_view placementKey);
  // The adapter that was told to play, after taking the unit's ad and one show of its cap; none
  // when no cached ad can be played.
  LumoAdTurk* PlayAd(std::string_view placementKey);
  // The ad a play would take, left in place.
  const Item* GetTopPriorityReadyAd(std::string_view placementKey);

  const typename Format::Model* Config() const { return mConfig ? &*mConfig : nullptr; }
  LumoAdRequestState<Format>& RequestState() { return mRequestState; }
  LumoAdsCache<Format>& Cache() { return mCache; }

 private:
  bool mVerifyConfig() const;
  std::optional<Item> mTakeAd(std::string_view placementKey);
  static engine::Routine mTimeOutRequest(std::weak_ptr<LumoAdWorkDispatcher*> self, Network platform,
                                         std::string placementId, std::uint64_t request);

  std::optional<typename Format::Model> mConfig;
  LumoAdRequestState<Format> mRequestState;
  LumoAdsCache<Format> mCache;
  LumoAdRequestStrategyByConfigOrder<Format>& mRequestStrategy;
  typename Format::Delegate* mDelegate = nullptr;
  // Pending time-outs find the dispatcher through it, and nothing once it is gone.
  std::shared_ptr<LumoAdWorkDispatcher*> mSelf = std::make_shared<LumoAdWorkDispatcher*>(this);
};

using LumoVideoWorkDispatcher = LumoAdWorkDispatcher<LumoVideoFormat>;
using LumoInterstitialWorkDispatcher = LumoAdWorkDispatcher<LumoInterstitialFormat>;

}  // namespace game
