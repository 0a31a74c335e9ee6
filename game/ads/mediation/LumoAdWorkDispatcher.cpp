/*
 * Carries out the ad work for one format: it asks networks for loads, books their answers in the
 * request state and cache, and picks the ad to play. OnInitializationConfig has to run first;
 * until then requests, reports and plays log the missing configuration and do nothing more. A load
 * that failed or met its cap starts another request pass, and one that stays unanswered is failed
 * by a timer routine, so requesting goes on without the caller.
 */
#include "game/ads/mediation/LumoAdWorkDispatcher.h"

#include "engine/core/StringFormat.h"
#include "game/ads/adapters/LumoAdTurkBuilder.h"
#include "game/ads/config/LumoPlacementKey.h"
#include "game/ads/foundation/LumoAdsMainThreadDispatcher.h"

namespace game {

template <class Format>
bool LumoAdWorkDispatcher<Format>::mVerifyConfig() const {
  if (!mConfig) {
    Format::LogStrategyError(Format::NoConfigMessage);
    return false;
  }
  return true;
}

template <class Format>
void LumoAdWorkDispatcher<Format>::OnInitializationConfig(const std::optional<typename Format::Model>& model,
                                                          typename Format::Delegate& delegate) {
  if (!model) {
    Format::LogStrategyError(Format::NoConfigMessage);
    return;
  }
  mConfig = model;
  mDelegate = &delegate;
  // The adapters hand their callbacks to the main thread through it: it must exist before them.
  LumoAdsMainThreadDispatcher::Instance();
  mCache.Config(Format::Placements(*mConfig), Format::CapResetInterval(*mConfig));
  mRequestState.Config(Format::SDKs(*mConfig));
  // Gets the address of the stored copy, not of the argument, which may be gone after this call.
  mRequestStrategy.ConfigComponents(&*mConfig, &mRequestState, &mCache);
  // Last, so that cache, request state and strategy are set up before an adapter can report to
  // them.
  LumoAdTurkBuilder::Instance().PrepareTurks(*mConfig, delegate);
}

template <class Format>
void LumoAdWorkDispatcher<Format>::OnRequestBegin(Network platform, const std::string& placementId) {
  if (!mVerifyConfig()) {
    return;
  }
  const std::uint64_t request = mRequestState.OnBeginRequest(platform, placementId);
  if (request != 0) {
    LumoAdsMainThreadDispatcher::Instance().StartRoutine(mTimeOutRequest(mSelf, platform, placementId, request));
  }
}

// The arguments are taken by value because the routine goes on after OnRequestBegin has returned,
// when references could be dead. The weak pointer does the same for the dispatcher: if it is gone
// after the wait, the routine just ends.
template <class Format>
engine::Routine LumoAdWorkDispatcher<Format>::mTimeOutRequest(std::weak_ptr<LumoAdWorkDispatcher*> self, Network platform,
                                                              std::string placementId, std::uint64_t request) {
  co_await engine::RealSeconds{LumoAdRequestState<Format>::RequestTimeoutSeconds};
  const std::shared_ptr<LumoAdWorkDispatcher*> alive = self.lock();
  if (!alive) {
    co_return;
  }
  LumoAdWorkDispatcher& dispatcher = **alive;
  // The request number ties the timer to its own load: if load 7 was answered and load 8 of the
  // same unit is under way, the timer of 7 must not fail 8.
  if (!dispatcher.mRequestState.IsRequestPending(platform, placementId, request) || !dispatcher.mDelegate) {
    co_return;
  }
  Format::LogStrategyError(engine::Format("{0} gave no answer to the load of {1} in {2} s; it counts as failed",
                                          ToName(platform), placementId, LumoAdRequestState<Format>::RequestTimeoutSeconds));
  dispatcher.mRequestState.OnRequestTimedOut(platform, placementId);
  Format::ReportLoadFailed(*dispatcher.mDelegate, platform, placementId, "request timed out");
}

template <class Format>
void LumoAdWorkDispatcher<Format>::OnRequestFinished(Network platform, const std::string& placementId, bool success) {
  if (!mVerifyConfig()) {
    return;
  }
  mRequestState.OnFinishRequest(platform, placementId, success);
  if (!success) {
    RequestAds(LumoPlacementKey::Global);
    return;
  }
  mCache.CacheReady(platform, placementId);
  if (!placementId.empty() && mCache.IsCapReached(platform, placementId)) {
    RequestAds(LumoPlacementKey::Global);
  }
}

template <class Format>
void LumoAdWorkDispatcher<Format>::RequestAds(std::string_view placementKey) {
  if (!mVerifyConfig()) {
    return;
  }
  LumoAdTurkBuilder& registry = LumoAdTurkBuilder::Instance();
  for (const auto& unit : mRequestStrategy.OrderedRequestCandidates(placementKey)) {
    // Asked again: loads started earlier in this pass may have used up the network's limit.
    LumoAdTurk* turk = registry.GetAdTurk(ToName(Format::NetworkOf(unit)));
    // A network without a turk is skipped, and the pass goes on with the next candidate.
    if (turk && Format::CanLoad(*turk, Format::IdOf(unit))) {
      Format::Load(*turk, Format::IdOf(unit));
    }
  }
}

template <class Format>
std::optional<typename LumoAdWorkDispatcher<Format>::Item> LumoAdWorkDispatcher<Format>::mTakeAd(std::string_view placementKey) {
  // Read without a check, so the caller must have verified the configuration.
  const auto* placement = mConfig->GetPlacementModel(placementKey);
  if (!placement) {
    return std::nullopt;
  }
  for (const auto& unit : Format::Units(*placement)) {
    if (std::optional<Item> item = mCache.Take(Format::NetworkOf(unit), Format::IdOf(unit))) {
      return item;
    }
  }
  // None of the placement's units is cached, so another ad may serve: with A and B listed and only
  // C in the cache, C is taken.
  return mCache.TakeAny();
}

template <class Format>
LumoAdTurk* LumoAdWorkDispatcher<Format>::PlayAd(std::string_view placementKey) {
  if (!mVerifyConfig()) {
    return nullptr;
  }
  LumoAdTurkBuilder& registry = LumoAdTurkBuilder::Instance();
  // Each turn takes an ad out of the cache. If A's network was never prepared and B cannot play,
  // both are dropped and C is tried.
  while (std::optional<Item> item = mTakeAd(placementKey)) {
    LumoAdTurk* turk = registry.GetAdTurk(ToName(item->platform));
    if (!turk) {
      return nullptr;
    }
    if (!registry.IsPrepared(item->platform)) {
      Format::LogStrategyError(engine::Format("not playing {0} unit {1}: the network was never initialised; give it settings in sdk_config",
                                              ToName(item->platform), item->placementId));
      continue;
    }
    if (Format::CanPlay(*turk, item->placementId)) {
      // Booked before Play, so a report made from inside that call finds the play already counted.
      mCache.OnPlay(item->platform, item->placementId, std::string(placementKey));
      Format::Play(*turk, item->placementId);
      return turk;
    }
  }
  return nullptr;
}

// Searches in the same order as mTakeAd but leaves the ad cached. It does not ask whether the
// network is prepared or can play, so PlayAd may end up with another ad.
template <class Format>
const typename LumoAdWorkDispatcher<Format>::Item* LumoAdWorkDispatcher<Format>::GetTopPriorityReadyAd(
    std::string_view placementKey) {
  if (!mVerifyConfig()) {
    return nullptr;
  }
  const auto* placement = mConfig->GetPlacementModel(placementKey);
  if (!placement) {
    return nullptr;
  }
  for (const auto& unit : Format::Units(*placement)) {
    if (const Item* item = mCache.Get(Format::NetworkOf(unit), Format::IdOf(unit))) {
      return item;
    }
  }
  return mCache.GetAny();
}

template class LumoAdWorkDispatcher<LumoVideoFormat>;
template class LumoAdWorkDispatcher<LumoInterstitialFormat>;

}  // namespace game
