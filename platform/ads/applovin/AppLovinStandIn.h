#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/ads/StandInAdNetwork.h"

namespace platform {

// The AppLovin SDK's stand-in. Its settings are texts; it calls its ad units zones and reports
// every event of both formats as one stream of text messages ("LOADEDREWARDED",
// "HIDDENINTER", ...) to the scene object named as their receiver, from the network's thread.
class AppLovinStandIn {
 public:
  using MessageHandler = std::function<void(const std::string& message)>;

  static AppLovinStandIn& Instance();

  void SetVerboseLogging(const std::string& enabled);
  void SetHasUserConsent(const std::string& consent);
  void SetSdkKey(const std::string& key);
  void InitializeSdk();
  // The scene object that gets the messages, and how it takes them.
  void SetUnityAdListener(const std::string& objectName, MessageHandler receiver);
  void EnableTestAds(const std::string& enabled);

  void LoadRewardedInterstitial(const std::string& zoneId);
  bool IsIncentInterstitialReady(const std::string& zoneId) const { return readyRewarded_.contains(zoneId); }
  void ShowRewardedInterstitial(const std::string& zoneId);
  void PreloadInterstitial(const std::string& zoneId);
  bool HasPreloadedInterstitial(const std::string& zoneId) const { return readyInterstitials_.contains(zoneId); }
  void ShowInterstitial(const std::string& zoneId);

  bool IsInitialized() const { return initialized_; }
  StandInAdNetwork& Network() { return network_; }

 private:
  void Send(const std::string& message);
  void Display(bool rewarded);

  StandInAdNetwork network_{"applovin"};
  MessageHandler receiver_;
  std::set<std::string> readyRewarded_;
  std::set<std::string> readyInterstitials_;
  bool initialized_ = false;
};

}  // namespace platform
