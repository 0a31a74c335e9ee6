#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/ads/StandInAdNetwork.h"

namespace platform {

// The ironSource SDK's stand-in in demand-only mode: every ad unit is an instance named by its
// id. Rewarded videos load by themselves: the instances of the app's dashboard (the script's
// dashboard placements) once the video side is initialised, and each again after it was shown.
// Interstitials load when asked. Events come on the network's thread.
class IronSourceStandIn {
 public:
  enum class AdUnit { RewardedVideo, Interstitial };

  struct VideoEvents {
    std::function<void(const std::string& id, bool available)> availabilityChanged;
    std::function<void(const std::string& id)> opened, closed;
    std::function<void(const std::string& id, const std::string& placement)> rewarded, clicked;
    std::function<void(const std::string& id, const std::string& error)> showFailed;
  };
  struct InterstitialEvents {
    std::function<void(const std::string& id)> ready, opened, showSucceeded, closed, clicked;
    std::function<void(const std::string& id, const std::string& error)> loadFailed, showFailed;
  };

  static IronSourceStandIn& Instance();

  void InitISDemandOnly(const std::string& appKey, AdUnit adUnit);
  void SetConsent(bool consent);
  void ValidateIntegration();
  void OnApplicationPause(bool paused);
  VideoEvents& DemandOnlyVideoEvents() { return videoEvents_; }
  InterstitialEvents& DemandOnlyInterstitialEvents() { return interstitialEvents_; }

  bool IsISDemandOnlyRewardedVideoAvailable(const std::string& id) const { return availableVideos_.contains(id); }
  void ShowISDemandOnlyRewardedVideo(const std::string& id);
  void LoadISDemandOnlyInterstitial(const std::string& id);
  bool IsISDemandOnlyInterstitialReady(const std::string& id) const { return readyInterstitials_.contains(id); }
  void ShowISDemandOnlyInterstitial(const std::string& id);

  StandInAdNetwork& Network() { return network_; }

 private:
  void LoadVideoInstance(const std::string& id);

  StandInAdNetwork network_{"ironsource"};
  VideoEvents videoEvents_;
  InterstitialEvents interstitialEvents_;
  std::set<std::string> availableVideos_;
  std::set<std::string> readyInterstitials_;
  bool videoInitialised_ = false;
};

}  // namespace platform
