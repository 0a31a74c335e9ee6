#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "game/ads/adapters/LumoAdTurk.h"
#include "platform/ads/admob/AdmobStandIn.h"

namespace game {

// AdMob: one rewarded-video object for the app, so one video unit at a time, and one
// interstitial object per unit. Its events come on the SDK's threads; the counters change
// there at once and the cores hear of it on the main thread.
class LumoAdAdmobTurk : public LumoAdTurk {
 public:
  // A show the SDK never opens would hold the video unit for good: past this many unscaled
  // seconds the unit is freed and the show reported failed.
  static constexpr double VideoOpenTimeoutSeconds = 10.0;

  explicit LumoAdAdmobTurk(platform::AdmobStandIn& sdk, bool developmentBuild, std::string androidId);
  ~LumoAdAdmobTurk() override;

  std::string Platform() const override { return "admob"; }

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

  // The development builds' test device: the MD5 of the Android id in upper-case hexadecimal.
  static std::string TestDeviceId(const std::string& androidId);

 private:
  void InitSDK(const std::string& appId);
  platform::AdmobAdRequest Request() const;
  void SubscribeVideo();
  void WatchVideoOpen();
  void StopWatchingVideoOpen();
  void EndInterstitial(const std::string& id);

  platform::AdmobStandIn& mSDK;
  bool mDevelopmentBuild;
  std::string mAndroidId;

  bool mIsSDKInitlized = false;
  platform::AdmobRewardedVideo* mRewardVideoSingleton = nullptr;
  std::string mLastRewardVideoAdUnitId;
  int mVideoMaxConcurrentCount = 1;
  int mVideoUnderHandlingIdsCount = 0;
  std::vector<std::string> mVideoUnitIds;
  bool mHasReceivedVideoReward = false;
  std::map<std::string, std::unique_ptr<platform::AdmobInterstitial>> mInterstitialAds;
  std::vector<std::string> mAllInterstitialAdUnitIds;
  int mInterstitialMaxConcurrentCount = 1;
  int mInterstitialUnderHandlingIdsCount = 0;

  // Main thread: the show waiting for its opening event, and until when.
  std::string mOpeningVideo;
  double mOpenDeadline = 0;
  bool mWatchingOpen = false;
  engine::Application::HookToken mOpenWatch = 0;
};

}  // namespace game
