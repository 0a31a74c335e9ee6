#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/ads/adapters/LumoAdTurk.h"
#include "platform/ads/audiencenetwork/AudienceNetworkStandIn.h"

namespace game {

// Audience Network: one SDK object per placement, from its load to its failure or close.
// Development builds ask for test ads by putting the format's test prefix before each id; the
// cores only ever see ids without it. The SDK calls back on the main thread, so the cores are
// called directly.
class LumoAdFacebookTurk : public LumoAdTurk {
 public:
  static constexpr const char* mVideoTestPlacementPrefix = "VID_HD_9_16_39S_APP_INSTALL#";
  // The test device every build registers.
  static constexpr const char* TestDeviceHash = "5b3c8e2a-41d7-4f0e-9c6a-2d8e7f1b0a93";

  LumoAdFacebookTurk(platform::AudienceNetworkStandIn& sdk, bool developmentBuild);

  std::string Platform() const override { return "fb_an"; }

  void InitVideo(const LumoVideoInitializationSDK& settings, const std::vector<std::string>& ids) override;
  void InitInterstitial(const LumoInterstitialSinglePlatformSDKConfigModel& settings,
                        const std::vector<std::string>& ids) override;

  bool CanExplicitLoadVideo(const std::string& id) override;
  void LoadVideo(const std::string& id) override;
  bool CanPlayVideo(const std::string& id) override;
  void PlayVideo(const std::string& id) override;

  bool CanExplicitLoadInterstitial(const std::string& id) override;
  void LoadInterstitial(const std::string& id) override;
  bool CanShowInterstitial(const std::string& id) override;
  void ShowInterstitial(const std::string& id) override;

 private:
  std::string Prefixed(const std::string& id, const std::string& prefix) const;
  std::string Unprefixed(std::string id, const std::string& prefix) const;
  void DropVideo(const std::string& prefixedId);
  void DropInterstitial(const std::string& prefixedId);

  platform::AudienceNetworkStandIn& mSDK;
  bool mDevelopmentBuild;

  std::map<std::string, std::unique_ptr<platform::AudienceNetworkAd>> mVideoAds;
  std::vector<std::string> mVideoPlacementIds;
  int mVideoMaxConcurrentCount = 1;
  int mVideoUnderHandlingIdsCount = 0;
  bool mHasReceivedVideoReward = false;
  std::map<std::string, std::unique_ptr<platform::AudienceNetworkAd>> mInterstitialAds;
  std::vector<std::string> mAllInterstitialPlacementIds;
  int mInterstitialMaxConcurrentCount = 1;
  int mInterstitialUnderHandlingIdsCount = 0;
  std::string mInterstitialTestPlacementPrefix;
};

}  // namespace game
