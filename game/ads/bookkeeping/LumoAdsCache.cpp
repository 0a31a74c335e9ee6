/*
 * Keeps the ready ads in order of arrival, and a table of the shows left for each pair of
 * placement key and unit. Ads enter through CacheReady and leave through Take or TakeAny, while
 * Get and GetAny only look. Taking an ad leaves its cap alone; the count falls only when OnPlay is
 * called for the show. The table is refilled by Config, and by IsCapReached once the interval has
 * passed, so no timer is involved.
 */
#include "game/ads/bookkeeping/LumoAdsCache.h"

#include <algorithm>

#include "engine/app/Time.h"
#include "engine/core/StringFormat.h"

namespace game {

template <class Format>
void LumoAdsCache<Format>::Config(const std::vector<typename Format::PlacementModel>& placementModels,
                                  std::int32_t capResetInterval) {
  // Zero or a negative value keeps the interval in force; taken over, it would make each cap check
  // refill the table.
  if (capResetInterval > 0) {
    mCapResetInterval = capResetInterval;
  }
  mPlacementModels = placementModels;
  // Must come after the new models are stored, since the reset reads the caps from them.
  mResetCap();
}

template <class Format>
void LumoAdsCache<Format>::mResetCap() {
  mLastResetCapTime = engine::Time::unscaledTime();
  // Units no longer configured keep their entries.
  for (const auto& placement : mPlacementModels) {
    for (const auto& unit : Format::Units(placement)) {
      // Overwrites what was left, so unused shows do not carry over; a unit listed twice under one
      // key gets the cap of its last entry.
      caps[{Format::Key(placement), {Format::NetworkOf(unit), Format::IdOf(unit)}}] = Format::CapOf(unit);
    }
  }
}

template <class Format>
void LumoAdsCache<Format>::CacheReady(Network platform, const std::string& placementId) {
  std::string id = placementId;
  if (id.empty()) {
    const std::string network(ToName(platform));
    Format::LogStrategyError(engine::Format("about to cache {0} {1}, but the placement id is empty", network, Format::Noun));
    id = network + "_missed_placement";
  }
  // A repeated report keeps the old position, so TakeAny goes by the first report of an ad.
  if (Find(platform, id) == mCachedAds.end()) {
    mCachedAds.push_back({platform, std::move(id)});
  }
}

template <class Format>
typename std::vector<typename LumoAdsCache<Format>::Item>::const_iterator LumoAdsCache<Format>::Find(
    Network platform, std::string_view placementId) const {
  return std::find_if(mCachedAds.begin(), mCachedAds.end(),
                      [&](const Item& item) { return item.platform == platform && item.placementId == placementId; });
}

template <class Format>
bool LumoAdsCache<Format>::HasCacheAtPlacementId(Network platform, std::string_view placementId) const {
  return Find(platform, placementId) != mCachedAds.end();
}

template <class Format>
bool LumoAdsCache<Format>::HasCacheAtPlacementKey(std::string_view placementKey) const {
  // The search goes on after a matching model without a cached unit, so models that share a key
  // are all considered.
  for (const auto& placement : mPlacementModels) {
    if (Format::Key(placement) != placementKey) {
      continue;
    }
    for (const auto& unit : Format::Units(placement)) {
      if (HasCacheAtPlacementId(Format::NetworkOf(unit), Format::IdOf(unit))) {
        return true;
      }
    }
  }
  return false;
}

template <class Format>
std::optional<typename LumoAdsCache<Format>::Item> LumoAdsCache<Format>::Take(Network platform, std::string_view placementId) {
  const auto it = Find(platform, placementId);
  if (it == mCachedAds.end()) {
    return std::nullopt;
  }
  // Copied before the erase, which invalidates the iterator.
  Item item = *it;
  mCachedAds.erase(it);
  return item;
}

template <class Format>
std::optional<typename LumoAdsCache<Format>::Item> LumoAdsCache<Format>::TakeAny() {
  if (mCachedAds.empty()) {
    return std::nullopt;
  }
  Item item = mCachedAds.front();
  mCachedAds.erase(mCachedAds.begin());
  return item;
}

// The pointer leads into the vector, so it must not be kept across CacheReady, Take or TakeAny.
template <class Format>
const typename LumoAdsCache<Format>::Item* LumoAdsCache<Format>::Get(Network platform, std::string_view placementId) const {
  const auto it = Find(platform, placementId);
  return it != mCachedAds.end() ? &*it : nullptr;
}

template <class Format>
const typename LumoAdsCache<Format>::Item* LumoAdsCache<Format>::GetAny() const {
  return mCachedAds.empty() ? nullptr : &mCachedAds.front();
}

template <class Format>
bool LumoAdsCache<Format>::IsCapReached(Network platform, const std::string& placementId) {
  // The next interval starts at the check, not at a multiple of the interval: with 3600 seconds, a
  // last reset at 0 and a check at 4000, the next reset is due from 7600.
  if (engine::Time::unscaledTime() - mLastResetCapTime >= mCapResetInterval) {
    mResetCap();
  }
  // The unit's caps under every key; one with shows left is enough.
  bool capped = false;
  for (const auto& [key, remaining] : caps) {
    if (key.unit.platform == platform && key.unit.placementId == placementId) {
      if (remaining >= 1) {
        return false;
      }
      // Stands only if no later entry has shows left: 0 under "global" and 2 under "negative"
      // leave the unit uncapped. Without any entry the answer stays false.
      capped = true;
    }
  }
  return capped;
}

template <class Format>
void LumoAdsCache<Format>::OnPlay(Network platform, const std::string& placementId, const std::string& placementKey) {
  constexpr std::int32_t UnlistedShows = 999;
  const CapKey key{placementKey, {platform, placementId}};
  const auto it = caps.find(key);
  // A cap of 3 becomes 2, and an unlisted unit gets an entry of 998, which IsCapReached then
  // counts like a configured one. The lookup is done beforehand because indexing would create a
  // missing entry as 0.
  caps[key] = (it != caps.end() ? it->second : UnlistedShows) - 1;
}

template class LumoAdsCache<LumoVideoFormat>;
template class LumoAdsCache<LumoInterstitialFormat>;

}  // namespace game
