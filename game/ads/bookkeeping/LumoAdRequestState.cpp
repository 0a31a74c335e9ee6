/*
 * Tracks, for each pair of network and placement, whether a request may start, is running, is
 * cooling down after a failure or is switched off. OnBeginRequest hands out a number and
 * OnFinishRequest records the outcome, while State ends a cool-down when it is asked. The limits
 * come from the network's settings, with defaults behind them.
 */
#include "game/ads/bookkeeping/LumoAdRequestState.h"

#include "engine/app/Time.h"

namespace game {

template <class Format>
PlacementIDState LumoAdRequestState<Format>::State(Network platform, const std::string& placementId) {
  const auto it = mStates.find({platform, placementId});
  if (it == mStates.end()) {
    return PlacementIDState::Idle;
  }
  Entry& entry = it->second;
  // No timer ends the cool-down; it ends on the first query after the interval. A failure at 100 s
  // with an interval of 30 s reads as idle from 130 s on.
  if (entry.state == PlacementIDState::CalmDown &&
      engine::Time::unscaledTime() - entry.lastFailTime >= getFailedRetryInterval(platform)) {
    entry.state = PlacementIDState::Idle;
  }
  return entry.state;
}

template <class Format>
std::uint64_t LumoAdRequestState<Format>::OnBeginRequest(Network platform, const std::string& placementId) {
  // 0 stands for no request, and IsRequestPending refuses it.
  if (placementId.empty()) {
    return 0;
  }
  Entry& entry = mStates[{platform, placementId}];
  entry.state = PlacementIDState::Requesting;
  entry.request = ++mLastRequest;
  entry.lateAnswerDue = false;
  return entry.request;
}

template <class Format>
void LumoAdRequestState<Format>::OnFinishRequest(Network platform, const std::string& placementId, bool success) {
  if (placementId.empty()) {
    return;
  }
  Entry& entry = mStates[{platform, placementId}];
  // A failure that arrives after a timeout was noted, with no request running, is swallowed once
  // and not counted.
  if (!success && entry.lateAnswerDue && entry.state != PlacementIDState::Requesting) {
    entry.lateAnswerDue = false;
    return;
  }
  entry.request = 0;
  if (success) {
    entry.lateAnswerDue = false;
    // Success ends the run of failures, but the total is kept.
    entry.continousFailedTimes = 0;
    entry.state = PlacementIDState::Idle;
    return;
  }
  ++entry.continousFailedTimes;
  ++entry.totalFailTimes;
  // With limits of 3 in a row and 10 in total, two failures lead to a cool-down and the third
  // disables the placement.
  const bool keepTrying = entry.continousFailedTimes < getMaxContinoursFailTimes(platform) &&
                          entry.totalFailTimes < getMaxTotalFailTimes(platform);
  entry.state = keepTrying ? PlacementIDState::CalmDown : PlacementIDState::Disable;
  entry.lastFailTime = engine::Time::unscaledTime();
}

template <class Format>
bool LumoAdRequestState<Format>::IsRequestPending(Network platform, const std::string& placementId,
                                                  std::uint64_t request) const {
  const auto it = mStates.find({platform, placementId});
  // Comparing numbers keeps an old request from passing for a newer one on the same placement.
  return request != 0 && it != mStates.end() && it->second.state == PlacementIDState::Requesting &&
         it->second.request == request;
}

template <class Format>
void LumoAdRequestState<Format>::OnRequestTimedOut(Network platform, const std::string& placementId) {
  const auto it = mStates.find({platform, placementId});
  if (it != mStates.end()) {
    it->second.lateAnswerDue = true;
  }
}

template <class Format>
double LumoAdRequestState<Format>::getFailedRetryInterval(Network platform) const {
  const auto* settings = Format::SettingsOf(mSDKsConfig, platform);
  // Missing settings and values of zero or less fall back to the default, as in the two functions
  // below.
  return settings && settings->id_failure_retry_interval > 0 ? settings->id_failure_retry_interval : mDefaultFailRetryInterval;
}

template <class Format>
int LumoAdRequestState<Format>::getMaxContinoursFailTimes(Network platform) const {
  const auto* settings = Format::SettingsOf(mSDKsConfig, platform);
  return settings && settings->id_max_continous_failure_count > 0 ? settings->id_max_continous_failure_count
                                                                  : mDefaultMaxContinousFailTimes;
}

template <class Format>
int LumoAdRequestState<Format>::getMaxTotalFailTimes(Network platform) const {
  const auto* settings = Format::SettingsOf(mSDKsConfig, platform);
  return settings && settings->id_max_failure_count > 0 ? settings->id_max_failure_count : mDefaultMaxTotalFailTimes;
}

// The member templates are defined in this source file, so both formats are instantiated here for
// other sources to link against.
template class LumoAdRequestState<LumoVideoFormat>;
template class LumoAdRequestState<LumoInterstitialFormat>;

}  // namespace game
