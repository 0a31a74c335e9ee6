#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "game/ads/config/LumoVideoAdType.h"
#include "game/core/Singleton.h"
#include "game/screens/ads/AdListener.h"

namespace game {

// The game's only entry to ads: starts rewarded video and interstitials from the remote
// configuration once per process, plays a video for a place and tells that show's listener how
// it went. One show at a time. Main thread only.
class AdsMediationService : public Singleton<AdsMediationService> {
 public:
  using ImpressionReport = std::function<void(const std::string& networkName, const std::string& placementKey,
                                              const std::string& placementId, const std::string& scenario)>;

  AdsMediationService();

  // Once per process; a soft restart keeps the first sign-in's configuration.
  void Initialize();

  bool CanShowVideoAd() const;
  // Plays a video when one is ready; otherwise nothing (the caller opens the loading dialog).
  // While another show is under way the new listener is dismissed without reward at once.
  void ShowVideo(const std::string& places, AdListener adListener);
  bool CanShowInterstitialAd() const;
  void ShowInterstitalAD(const std::string& places, AdListener adListener);
  void LogCustomError(const std::string&) {}

  // Raised with whether a video is ready each time the status is reported, changed or not.
  engine::Event<bool> OnVideoStatusUpdating;

  // Where shown videos are reported; the tracker service's impression log by default.
  ImpressionReport reportImpression;

  const std::string& CurrentPlace() const { return _curShowingAdPlace; }

 private:
  void VideoStatusDidUpdateHandler(const std::string& placementKey, bool isReady);
  void VideoWillPlayHandler(LumoVideoAdType platform, const std::string& placementId, const std::string& errorMsg);
  void VideoDidFinishHandler(LumoVideoAdType platform, const std::string& placementId, bool hasReward);
  void InterstitialImpression(const std::string& platform, const std::string& placementKey, const std::string& placementId);
  void InterstitialDismiss(const std::string& platform, const std::string& placementKey, const std::string& placementId);
  void EndShow(bool rewarded);

  bool _initialized = false;
  bool _videoOn = false;
  std::string _curShowingAdPlace;
  std::optional<AdListener> _curAdListener;
};

}  // namespace game
