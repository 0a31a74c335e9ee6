#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ads/bookkeeping/LumoAdCacheItem.h"
#include "game/ads/bookkeeping/LumoAdUnitKey.h"
#include "game/ads/formats/LumoInterstitialFormat.h"
#include "game/ads/formats/LumoVideoFormat.h"

namespace game {

// The loaded ads, and how often each unit may still be shown until the next cap reset. Caps
// reset every interval of the engine's unscaled time, checked when a cap is asked for.
template <class Format>
class LumoAdsCache {
 public:
  using Network = typename Format::Network;
  using Item = LumoAdCacheItem<Network>;

  // A positive interval replaces the current one; the caps are reset at once.
  void Config(const std::vector<typename Format::PlacementModel>& placementModels, std::int32_t capResetInterval);

  // An empty id is cached as "{network}_missed_placement"; an id cached already keeps its entry.
  void CacheReady(Network platform, const std::string& placementId);

  bool HasCache() const { return !mCachedAds.empty(); }
  bool HasCacheAtPlacementId(Network platform, std::string_view placementId) const;
  // Whether a unit listed under the key is cached.
  bool HasCacheAtPlacementKey(std::string_view placementKey) const;

  std::optional<Item> Take(Network platform, std::string_view placementId);
  // The oldest cached ad, whatever its key.
  std::optional<Item> TakeAny();
  const Item* Get(Network platform, std::string_view placementId) const;
  const Item* GetAny() const;

  // False for a unit the configuration gives no cap.
  bool IsCapReached(Network platform, const std::string& placementId);
  // One show less under the key; a unit not listed under it starts from 999.
  void OnPlay(Network platform, const std::string& placementId, const std::string& placementKey);

  double CapResetInterval() const { return mCapResetInterval; }

 private:
  struct CapKey {
    std::string placementKey;
    LumoAdUnitKey<Network> unit;
    auto operator<=>(const CapKey&) const = default;
  };

  void mResetCap();
  typename std::vector<Item>::const_iterator Find(Network platform, std::string_view placementId) const;

  std::vector<Item> mCachedAds;  // in the order the ads became ready
  std::map<CapKey, std::int32_t> caps;
  double mCapResetInterval = Format::DefaultCapResetInterval;
  double mLastResetCapTime = 0;
  std::vector<typename Format::PlacementModel> mPlacementModels;
};

using LumoVideoAdsCache = LumoAdsCache<LumoVideoFormat>;
using LumoInterstitialAdsCache = LumoAdsCache<LumoInterstitialFormat>;
using LumoVideoAdCacheItem = LumoVideoAdsCache::Item;
using LumoInterstitialAdCacheItem = LumoInterstitialAdsCache::Item;

}  // namespace game
