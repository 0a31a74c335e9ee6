#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/ads/StandInAdNetwork.h"

namespace platform {

class UnityAdsStandIn;

// What a placement holds once ready; only a show-ad content can be shown.
class UnityPlacementContent {
 public:
  enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };
  using StartCallback = std::function<void()>;
  using FinishCallback = std::function<void(ShowResult result)>;

  UnityPlacementContent(UnityAdsStandIn& sdk, std::string placementId, bool showAd)
      : sdk_(sdk), placementId_(std::move(placementId)), showAd_(showAd) {}
  bool IsShowAdPlacementContent() const { return showAd_; }
  void Show(StartCallback onStart, FinishCallback onFinish);

 private:
  UnityAdsStandIn& sdk_;
  std::string placementId_;
  bool showAd_;
};

// The Unity Ads SDK's stand-in, through its placement-content interface. Once initialised it
// loads the placements of the app's dashboard (the script's) by itself, and each again after it
// was shown. Its events and show callbacks come on the network's thread.
class UnityAdsStandIn {
 public:
  enum class PlacementContentState { Ready = 0, NotAvailable = 1, Disabled = 2, Waiting = 3, NoFill = 4 };
  using ContentReadyHandler = std::function<void(const std::string& placementId, PlacementContentState state)>;
  using ContentStateHandler =
      std::function<void(const std::string& placementId, PlacementContentState newState, PlacementContentState oldState)>;

  static UnityAdsStandIn& Instance();

  bool IsSupported() const { return supported; }
  void SetMetaData(const std::string& category, const std::string& key, const std::string& value);
  void Initialize(const std::string& gameId, bool testMode);
  void OnPlacementContentReady(ContentReadyHandler handler) { contentReady_ = std::move(handler); }
  void OnPlacementContentStateChange(ContentStateHandler handler) { stateChange_ = std::move(handler); }
  bool IsReady(const std::string& placementId) const { return ready_.contains(placementId); }
  // None for a placement that is not ready.
  std::shared_ptr<UnityPlacementContent> GetPlacementContent(const std::string& placementId);

  // The machine the SDK runs on, and the placements holding promotions.
  bool supported = true;
  std::set<std::string> promotionPlacements;
  StandInAdNetwork& Network() { return network_; }

 private:
  friend class UnityPlacementContent;
  void Load(const std::string& placementId);

  StandInAdNetwork network_{"unity"};
  ContentReadyHandler contentReady_;
  ContentStateHandler stateChange_;
  std::set<std::string> ready_;
};

}  // namespace platform
