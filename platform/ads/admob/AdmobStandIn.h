#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/StandInAdNetwork.h"

namespace platform {

// A load's request; development builds name one test device.
struct AdmobAdRequest {
  std::string testDeviceId;
};

// The app's single rewarded-video object. Its events come on the network's thread; it has no
// event for a show that fails.
class AdmobRewardedVideo {
 public:
  struct Events {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening, started, rewarded, closed, completed, leavingApplication;
  };

  explicit AdmobRewardedVideo(StandInAdNetwork& network) : network_(network) {}
  void Subscribe(Events events) { events_ = std::move(events); }
  void LoadAd(const AdmobAdRequest& request, const std::string& unitId);
  bool IsLoaded() const { return loaded_; }
  void Show();

 private:
  StandInAdNetwork& network_;
  Events events_;
  bool loaded_ = false;
};

// One interstitial unit. Destroying it drops its pending events.
class AdmobInterstitial {
 public:
  struct Events {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening, closed, leavingApplication;
  };

  AdmobInterstitial(StandInAdNetwork& network, std::string unitId);
  ~AdmobInterstitial();
  void Subscribe(Events events) { state_->events = std::move(events); }
  void LoadAd(const AdmobAdRequest& request);
  bool IsLoaded() const { return state_->loaded; }
  void Show();

 private:
  struct State {
    Events events;
    bool loaded = false;
    bool destroyed = false;
  };
  StandInAdNetwork& network_;
  std::string unitId_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

// The AdMob SDK's stand-in, scripted through Network().
class AdmobStandIn {
 public:
  static AdmobStandIn& Instance();

  void Initialize(const std::string& appId);
  bool IsInitialized() const { return initialized_; }
  AdmobRewardedVideo& RewardedVideo() { return rewardedVideo_; }
  std::unique_ptr<AdmobInterstitial> CreateInterstitial(const std::string& unitId);

  StandInAdNetwork& Network() { return network_; }

 private:
  StandInAdNetwork network_{"admob"};
  AdmobRewardedVideo rewardedVideo_{network_};
  bool initialized_ = false;
};

}  // namespace platform
