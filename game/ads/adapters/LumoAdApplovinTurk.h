#pragma once

#include <string>
#include <vector>

#include "game/ads/adapters/LumoAdTurk.h"
#include "platform/ads/applovin/AppLovinStandIn.h"

namespace game {

// AppLovin: its zones are the configuration's placement ids. Its events are text messages, one
// stream for both formats, brought to the main thread and told apart by keywords; each is
// attributed to the zone last loaded or last shown of its format.
class LumoAdApplovinTurk : public LumoAdTurk {
 public:
  // The scene object named as the receiver of the SDK's messages.
  static constexpr const char* EventReceiverName = "AdSDKInitializationCoordinator";

  LumoAdApplovinTurk(platform::AppLovinStandIn& sdk, bool developmentBuild);
  ~LumoAdApplovinTurk() override;

  std::string Platform() const override { return "applovin"; }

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

  // Main thread: one event text, for both formats.
  void OnVideoEvent(const std::string& ev);
  void OnInterstitialEvent(const std::string& ev);

 private:
  void InitSDK(const std::string& key);

  platform::AppLovinStandIn& mSDK;
  bool mDevelopmentBuild;

  bool mIsSDKInitlized = false;
  std::string mVideoLastLoadingZoneId, mVideoLastPlayingZoneId;
  std::vector<std::string> mVideoAllZoneIds;
  bool mVideoIsPlaying = false;
  bool mVideoShouldGiveReward = false;
  int mVideoMaxConcurrentCount = 3;
  int mVideoUnderHandlingIdsCount = 0;
  std::string mInterstitialLastLoadingZoneId, mInterstitialLastPlayingZoneId;
  std::vector<std::string> mInterstitialAllZoneIds;
  bool mInterstitialIsPlaying = false;
  int mInterstitialMaxConcurrentCount = 1;
  int mInterstitialUnderHandlingIdsCount = 0;
};

}  // namespace game
