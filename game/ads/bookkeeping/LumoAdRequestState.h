#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/ads/bookkeeping/LumoAdUnitKey.h"
#include "game/ads/bookkeeping/PlacementIDState.h"
#include "game/ads/formats/LumoInterstitialFormat.h"
#include "game/ads/formats/LumoVideoFormat.h"

namespace game {

// Whether each ad unit may be requested now. A failed load calms the unit down for its network's
// retry interval; too many failures in a row or in all disable it until a success is reported.
// Time is the engine's unscaled time, so a paused game (time scale 0) still backs off.
template <class Format>
class LumoAdRequestState {
 public:
  using Network = typename Format::Network;

  static constexpr double mDefaultFailRetryInterval = 90;
  static constexpr int mDefaultMaxContinousFailTimes = 5;
  static constexpr int mDefaultMaxTotalFailTimes = 15;
  // Unscaled seconds after which a load its network never answered counts as failed.
  static constexpr double RequestTimeoutSeconds = 60;

  void Config(const typename Format::SDKModels& sdkConfig) { mSDKsConfig = sdkConfig; }

  // Ends a calm-down whose retry interval has passed.
  PlacementIDState State(Network platform, const std::string& placementId);

  // The unit is Requesting; the answer names this request (0 for an empty id, which is ignored).
  std::uint64_t OnBeginRequest(Network platform, const std::string& placementId);
  void OnFinishRequest(Network platform, const std::string& placementId, bool success);
  // Whether that request is still waiting for its result.
  bool IsRequestPending(Network platform, const std::string& placementId, std::uint64_t request) const;
  // The pending request is given up (and reported as a failed load): a failure its network
  // reports for it later is the same failure and is not counted again.
  void OnRequestTimedOut(Network platform, const std::string& placementId);

  double getFailedRetryInterval(Network platform) const;
  int getMaxContinoursFailTimes(Network platform) const;
  int getMaxTotalFailTimes(Network platform) const;

 private:
  struct Entry {
    PlacementIDState state = PlacementIDState::Idle;
    double lastFailTime = 0;
    int continousFailedTimes = 0;
    int totalFailTimes = 0;
    std::uint64_t request = 0;
    bool lateAnswerDue = false;
  };

  typename Format::SDKModels mSDKsConfig;
  std::map<LumoAdUnitKey<Network>, Entry> mStates;
  std::uint64_t mLastRequest = 0;
};

using LumoVideoRequestState = LumoAdRequestState<LumoVideoFormat>;
using LumoInterstitialRequestState = LumoAdRequestState<LumoInterstitialFormat>;

}  // namespace game
