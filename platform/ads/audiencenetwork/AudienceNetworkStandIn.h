#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/ads/StandInAdNetwork.h"

namespace platform {

class AudienceNetworkStandIn;

// One rewarded video or interstitial of a placement. Its callbacks come on the main thread;
// disposing of it drops the ones still pending. An interstitial never calls the video-only
// callbacks (complete, fail without text).
class AudienceNetworkAd {
 public:
  struct Callbacks {
    std::function<void()> didLoad;
    std::function<void(const std::string& error)> didFailWithError;
    std::function<void()> willLogImpression, didFail, didClick, willClose, complete, didClose, activityDestroyed;
  };

  AudienceNetworkAd(AudienceNetworkStandIn& sdk, std::string placementId);
  ~AudienceNetworkAd();
  AudienceNetworkAd(const AudienceNetworkAd&) = delete;
  AudienceNetworkAd& operator=(const AudienceNetworkAd&) = delete;

  void SetCallbacks(Callbacks callbacks) { state_->callbacks = std::move(callbacks); }
  void LoadAd();
  // False once the loaded ad has expired.
  bool IsValid() const { return !state_->expired; }
  void Show();

 private:
  friend class AudienceNetworkStandIn;
  struct State {
    Callbacks callbacks;
    bool loaded = false;
    bool expired = false;
    bool showing = false;
    bool disposed = false;
  };
  // The callback picked from the callbacks, run unless the ad was disposed of meanwhile.
  std::function<void()> Guarded(std::function<void(Callbacks&)> run) const;

  AudienceNetworkStandIn& sdk_;
  std::string placementId_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

// The Audience Network SDK's stand-in. It needs no initialisation.
class AudienceNetworkStandIn {
 public:
  AudienceNetworkStandIn();
  static AudienceNetworkStandIn& Instance();

  void AddTestDevice(const std::string& deviceHash);
  std::unique_ptr<AudienceNetworkAd> CreateRewardedVideo(const std::string& placementId);
  std::unique_ptr<AudienceNetworkAd> CreateInterstitial(const std::string& placementId);

  // The loaded ads of the placement expire (tests), or the app's activity is destroyed under
  // the ads on screen.
  void Expire(const std::string& placementId);
  void DestroyActivity();

  StandInAdNetwork& Network() { return network_; }

 private:
  friend class AudienceNetworkAd;
  StandInAdNetwork network_{"fb_an"};
  std::multimap<std::string, std::weak_ptr<AudienceNetworkAd::State>> ads_;
};

}  // namespace platform
